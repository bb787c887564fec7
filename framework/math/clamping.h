// Absolute values, clamping, extremes and signs.
#pragma once

#include <cmath>
#include <span>

#include "framework/math/common.h"

namespace Vandrel::M {

VANDREL_INLINE float Abs(float value) { return std::abs(value); }
// The smallest int stays as it is.
VANDREL_INLINE int Abs(int value) { return value < 0 ? platform::WrappingSubtract(0, value) : value; }
template <FloatVector V>
VANDREL_INLINE V Abs(V v) {
  return PerComponent([](float c) { return Abs(c); }, v);
}

// The float and int forms are the engine's: `min` is tested first, and NaN passes through.
using platform::Clamp;
using platform::Clamp01;
VANDREL_INLINE float ClampNeg1to1(float value) { return Clamp(value, -1.0f, 1.0f); }
template <FloatVector V>
VANDREL_INLINE V Clamp(V v, V min, V max) {
  return PerComponent([](float c, float low, float high) { return Clamp(c, low, high); }, v, min, max);
}
template <FloatVector V>
VANDREL_INLINE V Clamp01(V v) {
  return PerComponent([](float c) { return Clamp01(c); }, v);
}
template <FloatVector V>
VANDREL_INLINE V ClampNeg1to1(V v) {
  return PerComponent([](float c) { return ClampNeg1to1(c); }, v);
}

// With NaN on either side these give the second value.
template <IntOrFloat T>
VANDREL_INLINE T Min(T a, T b) {
  return a < b ? a : b;
}
template <IntOrFloat T>
VANDREL_INLINE T Min(T a, T b, T c) {
  return Min(Min(a, b), c);
}
template <IntOrFloat T>
VANDREL_INLINE T Min(T a, T b, T c, T d) {
  return Min(Min(a, b), Min(c, d));
}
template <IntOrFloat T>
VANDREL_INLINE T Max(T a, T b) {
  return a > b ? a : b;
}
template <IntOrFloat T>
VANDREL_INLINE T Max(T a, T b, T c) {
  return Max(Max(a, b), c);
}
template <IntOrFloat T>
VANDREL_INLINE T Max(T a, T b, T c, T d) {
  return Max(Max(a, b), Max(c, d));
}

// The smallest or largest component.
VANDREL_INLINE float Min(Vector2 v) { return Min(v.x, v.y); }
VANDREL_INLINE float Min(Vector3 v) { return Min(v.x, v.y, v.z); }
VANDREL_INLINE float Min(Vector4 v) { return Min(v.x, v.y, v.z, v.w); }
VANDREL_INLINE float Max(Vector2 v) { return Max(v.x, v.y); }
VANDREL_INLINE float Max(Vector3 v) { return Max(v.x, v.y, v.z); }
VANDREL_INLINE float Max(Vector4 v) { return Max(v.x, v.y, v.z, v.w); }

// NaN counts as less than every number. An empty list is the no-elements error.
float Min(std::span<const float> values);
float Max(std::span<const float> values);
int Min(std::span<const int> values);
int Max(std::span<const int> values);

// 0 counts as positive, and NaN as negative.
VANDREL_INLINE float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
VANDREL_INLINE int Sign(int value) { return value < 0 ? -1 : 1; }
VANDREL_INLINE int SignAsInt(float value) { return value >= 0 ? 1 : -1; }
template <FloatVector V>
VANDREL_INLINE V Sign(V v) {
  return PerComponent([](float c) { return Sign(c); }, v);
}

inline constexpr float kZeroThreshold = 1e-6f;

VANDREL_INLINE int SignWithZeroAsInt(float value, float zeroThreshold = kZeroThreshold) {
  return Abs(value) < zeroThreshold ? 0 : SignAsInt(value);
}
VANDREL_INLINE float SignWithZero(float value, float zeroThreshold = kZeroThreshold) {
  return static_cast<float>(SignWithZeroAsInt(value, zeroThreshold));
}
VANDREL_INLINE int SignWithZero(int value) { return value == 0 ? 0 : Sign(value); }
template <FloatVector V>
VANDREL_INLINE V SignWithZero(V v, float zeroThreshold = kZeroThreshold) {
  return PerComponent([=](float c) { return SignWithZero(c, zeroThreshold); }, v);
}

}  // namespace Vandrel::M
