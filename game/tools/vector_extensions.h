// A vector with one coordinate changed.
#pragma once

#include <cmath>
#include <concepts>

#include "platform/math/vector.h"

namespace Quenbrask::Tools::VectorExtensions {

// Matches the two types exactly, so a call with another type fails to compile instead of being
// converted.
template <class V>
concept Vector2Or3 = std::same_as<V, platform::Vector2> || std::same_as<V, platform::Vector3>;

// The vector comes by value, so the assignment changes a copy and the caller's vector stays as it
// was.
template <Vector2Or3 V>
constexpr V WithX(V vector, float x) {
  vector.x = x;
  return vector;
}
template <Vector2Or3 V>
constexpr V WithY(V vector, float y) {
  vector.y = y;
  return vector;
}
// Takes a Vector3 alone, since the shorter vector has no z to change.
constexpr platform::Vector3 WithZ(platform::Vector3 vector, float z) { return {vector.x, vector.y, z}; }

constexpr auto ReplaceXOnly(Vector2Or3 auto vector, float x) { return WithX(vector, x); }
constexpr auto ReplaceYOnly(Vector2Or3 auto vector, float y) { return WithY(vector, y); }
constexpr auto ReplaceZOnly(platform::Vector3 vector, float z) { return WithZ(vector, z); }

// The Plus functions add to the old coordinate and leave the others: PlusX of (1, 2) with 3 gives
// (4, 2).
constexpr auto PlusX(Vector2Or3 auto vector, float plusX) { return WithX(vector, vector.x + plusX); }
constexpr auto PlusY(Vector2Or3 auto vector, float plusY) { return WithY(vector, vector.y + plusY); }
constexpr auto PlusZ(platform::Vector3 vector, float plusZ) { return WithZ(vector, vector.z + plusZ); }

// The Times functions scale one coordinate: TimesY of (1, 2) with 3 gives (1, 6).
constexpr auto TimesX(Vector2Or3 auto vector, float timesX) { return WithX(vector, vector.x * timesX); }
constexpr auto TimesY(Vector2Or3 auto vector, float timesY) { return WithY(vector, vector.y * timesY); }
constexpr auto TimesZ(platform::Vector3 vector, float timesZ) { return WithZ(vector, vector.z * timesZ); }

constexpr platform::Vector2 To2(platform::Vector3 vector) { return platform::Vector2(vector); }

// Counter-clockwise.
inline platform::Vector2 Rotate(platform::Vector2 vector, float degrees) {
  const float radians = degrees * platform::kDegToRad;
  // The vector and its perpendicular serve as the axes of the turn. For (1, 0) and 90 degrees the
  // cosine is about 0 and the sine 1, so the result is about (0, 1).
  return vector * std::cos(radians) + Perpendicular(vector) * std::sin(radians);
}

}  // namespace Quenbrask::Tools::VectorExtensions
