// Blending, remapping and smoothing. Nothing is clamped unless its name says so (or says Smooth), and an
// empty input range divides by zero.
#pragma once

#include <cmath>

#include "framework/math/clamping.h"
#include "framework/math/common.h"
#include "framework/math/constants.h"
#include "framework/math/powers.h"
#include "framework/math/ranges.h"
#include "framework/math/trigonometry.h"

namespace Vandrel::M {

// S-curves over 0..1.
VANDREL_INLINE float Smooth01(float x) { return x * x * (3 - 2 * x); }
VANDREL_INLINE float Smoother01(float x) { return x * x * x * ((6 * x - 15) * x + 10); }
VANDREL_INLINE float SmoothCos01(float x) { return 0.5f - Cos(x * PI) * 0.5f; }

// A power curve over -absmax..absmax that keeps the sign; values beyond it pass through.
VANDREL_INLINE float Gamma(float value, float absmax, float gamma) {
  if (Abs(value) > absmax) return value;
  const float magnitude = Pow(Abs(value) / absmax, gamma) * absmax;
  return value < 0 ? -magnitude : magnitude;
}

// Exactly `a` at 0 and exactly `b` at 1.
VANDREL_INLINE float Lerp(float a, float b, float t) { return b * t + (1 - t) * a; }
VANDREL_INLINE float LerpClamped(float a, float b, float t) { return Lerp(a, b, Clamp01(t)); }
VANDREL_INLINE float LerpSmooth(float a, float b, float t) { return Lerp(a, b, Smooth01(Clamp01(t))); }
template <FloatVector V>
VANDREL_INLINE V Lerp(V a, V b, V t) {
  return Scale(b, t) + Scale(V::One() - t, a);
}
VANDREL_INLINE Rect Lerp(Rect a, Rect b, float t) {
  const Vector2 size = LerpUnclamped(a.Size(), b.Size(), t);
  return {LerpUnclamped(a.Center(), b.Center(), t) - size * 0.5f, size};
}
VANDREL_INLINE Pose Lerp(Pose a, Pose b, float t) {
  return {LerpUnclamped(a.position, b.position, t), SlerpUnclamped(a.rotation, b.rotation, t)};
}

// Unqualified, a Lerp of engine values by a number would find the engine's own Lerp through its arguments,
// and that one clamps t. These make such a call ambiguous, so it doesn't compile: write LerpUnclamped, or
// platform::Lerp for the clamped blend.
Vector2 Lerp(Vector2 a, Vector2 b, float t) = delete;
Vector3 Lerp(Vector3 a, Vector3 b, float t) = delete;
Vector4 Lerp(Vector4 a, Vector4 b, float t) = delete;
Color Lerp(Color a, Color b, float t) = delete;
Quaternion Lerp(Quaternion a, Quaternion b, float t) = delete;

VANDREL_INLINE float InverseLerp(float a, float b, float value) { return (value - a) / (b - a); }
VANDREL_INLINE float InverseLerpSafe(float a, float b, float value) {
  return b - a == 0 ? 0 : InverseLerp(a, b, value);
}
VANDREL_INLINE float InverseLerpClamped(float a, float b, float value) {
  return Clamp01(InverseLerp(a, b, value));
}
VANDREL_INLINE float InverseLerpSmooth(float a, float b, float value) {
  return Smooth01(InverseLerpClamped(a, b, value));
}
template <FloatVector V>
VANDREL_INLINE V InverseLerp(V a, V b, V v) {
  return PerComponent([](float from, float to, float c) { return InverseLerp(from, to, c); }, a, b, v);
}

// Exponential interpolation: equal steps of t multiply by equal factors.
VANDREL_INLINE float Eerp(float a, float b, float t) { return std::pow(a, 1 - t) * std::pow(b, t); }
VANDREL_INLINE float InverseEerp(float a, float b, float v) { return std::log(a / v) / std::log(a / b); }

// From the input range to the output range.
VANDREL_INLINE float Remap(float iMin, float iMax, float oMin, float oMax, float value) {
  return Lerp(oMin, oMax, InverseLerp(iMin, iMax, value));
}
VANDREL_INLINE float Remap(float iMin, float iMax, float oMin, float oMax, int value) {
  return Remap(iMin, iMax, oMin, oMax, static_cast<float>(value));
}
template <FloatVector V>
VANDREL_INLINE V Remap(V iMin, V iMax, V oMin, V oMax, V value) {
  return Lerp(oMin, oMax, InverseLerp(iMin, iMax, value));
}
VANDREL_INLINE Vector2 Remap(Rect iRect, Rect oRect, Vector2 iPos) {
  return Remap(iRect.Min(), iRect.Max(), oRect.Min(), oRect.Max(), iPos);
}
VANDREL_INLINE Vector3 Remap(Bounds iBounds, Bounds oBounds, Vector3 iPos) {
  return Remap(iBounds.Min(), iBounds.Max(), oBounds.Min(), oBounds.Max(), iPos);
}
VANDREL_INLINE float Remap(FloatRange inRange, FloatRange outRange, float value) {
  return FloatRange::Remap(value, inRange, outRange);
}
VANDREL_INLINE float RemapClamped(float iMin, float iMax, float oMin, float oMax, float value) {
  return Lerp(oMin, oMax, InverseLerpClamped(iMin, iMax, value));
}
VANDREL_INLINE float RemapClamped(FloatRange inRange, FloatRange outRange, float value) {
  return RemapClamped(inRange.a, inRange.b, outRange.a, outRange.b, value);
}

VANDREL_INLINE float MoveTowards(float current, float target, float maxDelta) {
  return platform::MoveTowards(current, target, maxDelta);
}

// One step of a critically damped spring that takes about `smoothTime` seconds and never passes the target.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);
// The same over this frame's scaled time.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed = Infinity);

// w.x * a + w.y * b + ...; weights beyond the number of terms are ignored.
template <class T>
concept WeightedTerm = std::same_as<T, float> || FloatVector<T>;
template <FloatVector W, WeightedTerm T>
VANDREL_INLINE T WeightedSum(W w, T a, T b) {
  return w.x * a + w.y * b;
}
template <FloatVector W, WeightedTerm T>
VANDREL_INLINE T WeightedSum(W w, T a, T b, T c) {
  return WeightedSum(w, a, b) + w.z * c;
}
template <WeightedTerm T>
VANDREL_INLINE T WeightedSum(Vector4 w, T a, T b, T c, T d) {
  return WeightedSum(w, a, b, c) + w.w * d;
}

}  // namespace Vandrel::M
