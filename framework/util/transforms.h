// Setting single axes of a transform. Each returns the transform; a missing one is the null-reference error.
#pragma once

#include "framework/util/change.h"
#include "platform/scene/transform.h"

namespace Vandrel::C {

using platform::Transform;

Transform* SetPosition(Transform* transform, NewAxis x = {}, NewAxis y = {}, NewAxis z = {});
Transform* SetLocalPosition(Transform* transform, NewAxis x = {}, NewAxis y = {}, NewAxis z = {});
Transform* SetLocalScale(Transform* transform, NewAxis x = {}, NewAxis y = {}, NewAxis z = {});
Transform* SetEulerAngles(Transform* transform, NewAxis x = {}, NewAxis y = {}, NewAxis z = {});
Transform* SetLocalEulerAngles(Transform* transform, NewAxis x = {}, NewAxis y = {}, NewAxis z = {});
// The world scale. It is reached by dividing by the parents' scale, so none of that may be 0.
Transform* SetLossyScale(Transform* transform, NewAxis x = {}, NewAxis y = {}, NewAxis z = {});

// Back to its parent's origin, unturned and unscaled.
Transform* Reset(Transform* transform);

}  // namespace Vandrel::C
