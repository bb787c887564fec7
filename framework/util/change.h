// Copies of a vector with some of its components replaced: `Change(position, {}, 0)` puts it on the floor.
#pragma once

#include <optional>

#include "platform/math/vector.h"

namespace Vandrel::C {

// A new value for one component; an absent one keeps the old.
using NewAxis = std::optional<float>;

constexpr platform::Vector2 Change(platform::Vector2 vector, NewAxis x = {}, NewAxis y = {}) {
  return {x.value_or(vector.x), y.value_or(vector.y)};
}

constexpr platform::Vector3 Change(platform::Vector3 vector, NewAxis x = {}, NewAxis y = {}, NewAxis z = {}) {
  return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
}

constexpr platform::Vector4 Change(platform::Vector4 vector, NewAxis x = {}, NewAxis y = {}, NewAxis z = {},
                                   NewAxis w = {}) {
  return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z), w.value_or(vector.w)};
}

}  // namespace Vandrel::C
