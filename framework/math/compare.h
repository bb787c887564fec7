// Approximate equality and range tests.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "framework/math/common.h"
#include "framework/math/constants.h"

namespace Vandrel::M {

// Within a millionth of the larger magnitude. False for NaN and for the infinities.
VANDREL_INLINE bool Approximately(float a, float b) {
  const float relative = std::fmax(std::abs(a), std::abs(b)) * 1e-6f;
  return std::abs(b - a) < std::fmax(relative, 8 * Epsilon);
}
VANDREL_INLINE bool Approximately(Vector2 a, Vector2 b) {
  return Approximately(a.x, b.x) && Approximately(a.y, b.y);
}
VANDREL_INLINE bool Approximately(Vector3 a, Vector3 b) {
  return Approximately(Vector2(a), Vector2(b)) && Approximately(a.z, b.z);
}
VANDREL_INLINE bool Approximately(Vector4 a, Vector4 b) {
  return Approximately(Vector3(a), Vector3(b)) && Approximately(a.w, b.w);
}
VANDREL_INLINE bool Approximately(Color a, Color b) { return Approximately(Vector4(a), Vector4(b)); }

// `max` comes first so that `min` can be left out; the bounds may be in either order.
template <IntOrFloat T>
VANDREL_INLINE bool InRange(T value, T max, T min = 0) {
  return (value >= min && value <= max) || (value >= max && value <= min);
}
VANDREL_INLINE bool InRangeExclusive(float value, float max, float min = 0) {
  return (value > min && value < max) || (value > max && value < min);
}

// Whether `value` is an index into `bound` items.
VANDREL_INLINE bool InBounds(int value, int bound) { return value >= 0 && value < bound; }
VANDREL_INLINE bool IsPowerOfTwo(std::uint64_t value) { return std::has_single_bit(value); }

}  // namespace Vandrel::M
