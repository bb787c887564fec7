// M's functions with the value they work on first, and a few scalar operations that M lacks.
#pragma once

#include "framework/math/clamping.h"
#include "framework/math/common.h"
#include "framework/math/interpolation.h"
#include "framework/math/powers.h"
#include "framework/math/rounding.h"
#include "framework/math/vectors.h"
#include "framework/math/wrapping.h"

namespace Vandrel::MExtension {

// These take the value first in M already.
using M::Abs, M::Clamp, M::Clamp01, M::ClampNeg1to1, M::Max, M::Min;
using M::Cbrt, M::Pow, M::Sqrt;
using M::Ceil, M::CeilToInt, M::Floor, M::FloorToInt, M::Frac, M::Round, M::RoundToInt;
using M::ClampMagnitude, M::GetDirAndMagnitude;
using M::Mod, M::Repeat;
using M::Sign, M::SignAsInt, M::SignWithZero, M::SignWithZeroAsInt;
using M::Smooth01, M::SmoothCos01, M::Smoother01;

VANDREL_INLINE float Lerp(float t, float a, float b) { return M::Lerp(a, b, t); }
VANDREL_INLINE float LerpClamped(float t, float a, float b) { return M::LerpClamped(a, b, t); }
VANDREL_INLINE float InverseLerp(float value, float a, float b) { return M::InverseLerp(a, b, value); }
VANDREL_INLINE float InverseLerpClamped(float value, float a, float b) {
  return M::InverseLerpClamped(a, b, value);
}
VANDREL_INLINE float Eerp(float t, float a, float b) { return M::Eerp(a, b, t); }
VANDREL_INLINE float InverseEerp(float v, float a, float b) { return M::InverseEerp(a, b, v); }

template <IntOrFloat T>
VANDREL_INLINE float Remap(T value, float iMin, float iMax, float oMin, float oMax) {
  return M::Remap(iMin, iMax, oMin, oMax, value);
}
template <FloatVector V>
VANDREL_INLINE V Remap(V v, V iMin, V iMax, V oMin, V oMax) {
  return M::Remap(iMin, iMax, oMin, oMax, v);
}
VANDREL_INLINE float Remap(float value, FloatRange inRange, FloatRange outRange) {
  return M::Remap(inRange, outRange, value);
}
VANDREL_INLINE Vector2 Remap(Vector2 iPos, Rect iRect, Rect oRect) { return M::Remap(iRect, oRect, iPos); }
VANDREL_INLINE Vector3 Remap(Vector3 iPos, Bounds iBounds, Bounds oBounds) {
  return M::Remap(iBounds, oBounds, iPos);
}
template <IntOrFloat T>
VANDREL_INLINE float RemapClamped(T value, float iMin, float iMax, float oMin, float oMax) {
  return M::RemapClamped(iMin, iMax, oMin, oMax, static_cast<float>(value));
}
VANDREL_INLINE float RemapClamped(float value, FloatRange inRange, FloatRange outRange) {
  return M::RemapClamped(inRange, outRange, value);
}

// Within includes both ends, Between neither.
template <IntOrFloat T>
VANDREL_INLINE bool Within(T v, T min, T max) {
  return min <= v && v <= max;
}
template <IntOrFloat T>
VANDREL_INLINE bool Between(T v, T min, T max) {
  return min < v && v < max;
}
template <IntOrFloat T>
VANDREL_INLINE T AtLeast(T v, T min) {
  return v < min ? min : v;
}
template <IntOrFloat T>
VANDREL_INLINE T AtMost(T v, T max) {
  return v > max ? max : v;
}

VANDREL_INLINE float Square(float v) { return v * v; }
VANDREL_INLINE int Square(int v) { return platform::WrappingMultiply(v, v); }
VANDREL_INLINE float Cube(float v) { return v * v * v; }
// The arithmetic error for a negative power, and the overflow error when the result does not fit.
int Pow(int value, int pow);

// The neighbouring indices in a cycle of `length`.
VANDREL_INLINE int NextMod(int value, int length) { return Mod(platform::WrappingAdd(value, 1), length); }
VANDREL_INLINE int PrevMod(int value, int length) {
  return Mod(platform::WrappingSubtract(value, 1), length);
}

}  // namespace Vandrel::MExtension
