// What the headers of M share: the engine's value types, and the step from a scalar rule to a vector.
#pragma once

#include <concepts>

#include "platform/math/bounds.h"
#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/math/quaternion.h"
#include "platform/math/rect.h"
#include "platform/math/vector.h"

// M's functions are a few operations each, so a call would cost more than the work.
#define VANDREL_INLINE [[gnu::always_inline]] inline

namespace Vandrel {

using platform::Bounds;
using platform::Color;
using platform::Matrix4x4;
using platform::Pose;
using platform::Quaternion;
using platform::Rect;
using platform::Vector2;
using platform::Vector2Int;
using platform::Vector3;
using platform::Vector3Int;
using platform::Vector4;

template <class T>
concept IntOrFloat = std::same_as<T, int> || std::same_as<T, float>;
template <class T>
concept Vector2Or3 = std::same_as<T, Vector2> || std::same_as<T, Vector3>;
template <class T>
concept FloatVector = Vector2Or3<T> || std::same_as<T, Vector4>;

// The vector of rule(x components...), rule(y components...) and so on.
template <class Rule, FloatVector V, std::same_as<V>... More>
VANDREL_INLINE V PerComponent(Rule rule, V v, More... more) {
  V result;
  result.x = rule(v.x, more.x...);
  result.y = rule(v.y, more.y...);
  if constexpr (requires { v.z; }) result.z = rule(v.z, more.z...);
  if constexpr (requires { v.w; }) result.w = rule(v.w, more.w...);
  return result;
}

}  // namespace Vandrel
