// Angles between vectors, along the shortest way, and normalised. Radians, unless a flag says otherwise.
#pragma once

#include <cmath>

#include "framework/math/clamping.h"
#include "framework/math/common.h"
#include "framework/math/constants.h"
#include "framework/math/interpolation.h"
#include "framework/math/trigonometry.h"
#include "framework/math/wrapping.h"

namespace Vandrel::M {

// 0..PI. A zero vector is at a right angle to everything.
template <Vector2Or3 V>
VANDREL_INLINE float AngleBetween(V a, V b) {
  return Acos(ClampNeg1to1(Dot(a.Normalized(), b.Normalized())));
}
// Positive when b lies counter-clockwise of a.
VANDREL_INLINE float SignedAngle(Vector2 a, Vector2 b) {
  return Cross(a, b) < 0 ? -AngleBetween(a, b) : AngleBetween(a, b);
}
// Equal directions are a whole turn apart.
VANDREL_INLINE float AngleFromToCW(Vector2 from, Vector2 to) {
  const float angle = AngleBetween(from, to);
  return Cross(from, to) < 0 ? angle : TWO_PI - angle;
}
VANDREL_INLINE float AngleFromToCCW(Vector2 from, Vector2 to) { return AngleFromToCW(to, from); }

// The shortest turn from a to b, in -PI..PI.
VANDREL_INLINE float DeltaAngle(float a, float b) { return Repeat(b - a + PI, TWO_PI) - PI; }

// This and its inverse are clamped to the arc.
VANDREL_INLINE float LerpAngle(float aRad, float bRad, float t) {
  const float turn = Repeat(bRad - aRad, TWO_PI);
  return aRad + (turn > PI ? turn - TWO_PI : turn) * Clamp01(t);
}
VANDREL_INLINE float InverseLerpAngle(float a, float b, float v) {
  const float turn = DeltaAngle(a, b);
  const float middle = a + turn * 0.5f;
  return InverseLerpClamped(a, a + turn, middle + DeltaAngle(middle, v));
}

VANDREL_INLINE float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float turn = DeltaAngle(current, target);
  return Abs(turn) < maxDelta ? target : MoveTowards(current, current + turn, maxDelta);
}

VANDREL_INLINE float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                     float maxSpeed, float deltaTime) {
  return SmoothDamp(current, current + DeltaAngle(current, target), currentVelocity, smoothTime, maxSpeed,
                    deltaTime);
}
VANDREL_INLINE float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                     float maxSpeed = Infinity) {
  return SmoothDamp(current, current + DeltaAngle(current, target), currentVelocity, smoothTime, maxSpeed);
}

namespace detail {

VANDREL_INLINE float FullTurn(bool useRadians) { return useRadians ? TWO_PI : 360; }
VANDREL_INLINE float HalfTurn(bool useRadians) { return useRadians ? PI : 180; }

// From 0 up to but not including a full turn, to which a tiny negative angle would otherwise round.
VANDREL_INLINE float WithinTurn(float angle, bool useRadians) {
  const float wrapped = Wrap(angle, FullTurn(useRadians));
  return wrapped == FullTurn(useRadians) ? 0 : wrapped;
}

}  // namespace detail

// From minus half a turn up to but not including half a turn.
VANDREL_INLINE float NormalizeAngle(float angle, bool useRadians = true) {
  const float half = detail::HalfTurn(useRadians);
  return detail::WithinTurn(half + angle, useRadians) - half;
}
VANDREL_INLINE float ClampIn180(float a, bool bUseRadians = false) { return NormalizeAngle(a, bUseRadians); }
VANDREL_INLINE float ClampIn360(float a, bool bUseRadians = false) {
  return detail::WithinTurn(NormalizeAngle(a, bUseRadians), bUseRadians);
}

// The shortest turn from a1 to a2; half a turn is positive.
VANDREL_INLINE float NearestAngleBetween(float a1, float a2, bool useRadians = true) {
  const float turn = detail::WithinTurn(a2 - a1, useRadians);
  return turn > detail::HalfTurn(useRadians) ? turn - detail::FullTurn(useRadians) : turn;
}
// The copy of `dep`, whole turns apart, that is nearest to `ind`.
VANDREL_INLINE float ShortenAngleToAnother(float dep, float ind, bool useRadians) {
  return ind + NearestAngleBetween(ind, dep, useRadians);
}
// The copy of `dep` within the turn that starts at `ind`.
VANDREL_INLINE float NormalizeAngleToAnother(float dep, float ind, bool useRadians) {
  const float full = detail::FullTurn(useRadians);
  return dep - full * Floor((dep - ind) / full);
}
// A copy of `value` between `start` and `end` when there is one; otherwise a copy near `end`.
float NormalizeAngleToRange(float value, float start, float end, bool useRadians);

// Blends the angles as plain numbers, so it may go the long way round.
VANDREL_INLINE float InterpolateAngle(float a, float b, float weight, bool useRadians) {
  const float half = detail::HalfTurn(useRadians);
  const float turn = std::fmod(b - a, detail::FullTurn(useRadians));
  return detail::WithinTurn(half + a + turn * weight, useRadians) - half;
}

}  // namespace Vandrel::M
