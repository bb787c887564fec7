// Floor, ceiling, rounding and the fractional part. Halves round to the even neighbour.
#pragma once

#include <cmath>

#include "framework/math/common.h"

namespace Vandrel::M {

VANDREL_INLINE float Floor(float value) { return std::floor(value); }
VANDREL_INLINE float Ceil(float value) { return std::ceil(value); }
VANDREL_INLINE float Round(float value) { return std::nearbyint(value); }
VANDREL_INLINE float Round(float value, float snapInterval) {
  return Round(value / snapInterval) * snapInterval;
}
// Measured up from the floor: Frac(-0.25) is 0.75.
VANDREL_INLINE float Frac(float x) { return x - Floor(x); }

template <FloatVector V>
VANDREL_INLINE V Floor(V v) {
  return PerComponent([](float c) { return Floor(c); }, v);
}
template <FloatVector V>
VANDREL_INLINE V Ceil(V v) {
  return PerComponent([](float c) { return Ceil(c); }, v);
}
template <FloatVector V>
VANDREL_INLINE V Round(V v) {
  return PerComponent([](float c) { return Round(c); }, v);
}
template <FloatVector V>
VANDREL_INLINE V Round(V v, float snapInterval) {
  return Round(v / snapInterval) * snapInterval;
}
template <FloatVector V>
VANDREL_INLINE V Frac(V v) {
  return v - Floor(v);
}

// The float forms are the engine's: they saturate, and give 0 for NaN.
using platform::CeilToInt;
using platform::FloorToInt;
using platform::RoundToInt;
VANDREL_INLINE Vector2Int FloorToInt(Vector2 v) { return {FloorToInt(v.x), FloorToInt(v.y)}; }
VANDREL_INLINE Vector3Int FloorToInt(Vector3 v) {
  return {FloorToInt(v.x), FloorToInt(v.y), FloorToInt(v.z)};
}
VANDREL_INLINE Vector2Int CeilToInt(Vector2 v) { return {CeilToInt(v.x), CeilToInt(v.y)}; }
VANDREL_INLINE Vector3Int CeilToInt(Vector3 v) { return {CeilToInt(v.x), CeilToInt(v.y), CeilToInt(v.z)}; }
VANDREL_INLINE Vector2Int RoundToInt(Vector2 v) { return {RoundToInt(v.x), RoundToInt(v.y)}; }
VANDREL_INLINE Vector3Int RoundToInt(Vector3 v) {
  return {RoundToInt(v.x), RoundToInt(v.y), RoundToInt(v.z)};
}

// The argument-out-of-range error when the last digit kept lies beyond the 15th decimal place.
double RoundToSignificantDigits(double value, int digits);
VANDREL_INLINE float RoundToSignificantDigitsFloat(float value, int digits) {
  return static_cast<float>(RoundToSignificantDigits(value, digits));
}

}  // namespace Vandrel::M
