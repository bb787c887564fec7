/*
 * Computes the easing curves, which map progress 0..1 to eased progress, with no state. An Out
 * curve is its In curve turned half round, 1 - in(1 - t). An InOut curve plays the In shape at
 * half size up to t = 0.5 and the Out shape after it, so the halves meet at 0.5. Back and Elastic
 * leave the range 0..1 on the way, so callers must not rely on it.
 */
#include "platform/math/easing.h"

#include <cmath>
#include <numbers>

#include "platform/math/scalar.h"

namespace platform::easing {
namespace {

float Exp2(float exponent) { return static_cast<float>(std::exp2(static_cast<double>(exponent))); }
float Square(float x) { return x * x; }
float Cube(float x) { return x * x * x; }
float Fourth(float x) { return x * x * x * x; }
float Fifth(float x) { return x * x * x * x * x; }

// The exponential curves only approach their ends, so they are pinned there.
bool AtStart(float t) { return Approximately(0.0f, t); }
bool AtEnd(float t) { return Approximately(1.0f, t); }

// Negative while t is below overshoot / (overshoot + 1), which is the pull backwards, then rises
// to 1 at t = 1.
float PullBack(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

}  // namespace

float SinPi(float halfTurns) {
  // The product is rounded to float before the sine is taken in double; changing either can shift
  // the curves slightly.
  return static_cast<float>(std::sin(static_cast<double>(std::numbers::pi_v<float> * halfTurns)));
}

float Linear(float t) { return t; }

float InSine(float t) { return SinPi(-(1 - t) / 2) + 1; }
float OutSine(float t) { return SinPi(t / 2); }
float InOutSine(float t) { return (SinPi(-(0.5f - t)) + 1) * 0.5f; }

float InQuad(float t) { return Square(t); }
float OutQuad(float t) { return (2 - t) * t; }
float InOutQuad(float t) {
  const float u = 2 * t;
  // The second half is 1 - (2 - u)² / 2 multiplied out: u = 1.5 gives 0.875.
  return u < 1 ? 0.5f * Square(u) : -0.5f * ((u - 1) * (u - 3) - 1);
}

float InCubic(float t) { return Cube(t); }
float OutCubic(float t) { return Cube(t - 1) + 1; }
float InOutCubic(float t) { return t < 0.5f ? 0.5f * Cube(2 * t) : 0.5f * (Cube(2 * t - 2) + 2); }

float InQuart(float t) { return Fourth(t); }
// An even power loses the sign of t - 1, so it is subtracted here, where the cubic and quintic add
// theirs.
float OutQuart(float t) { return 1 - Fourth(t - 1); }
float InOutQuart(float t) { return t < 0.5f ? 0.5f * Fourth(2 * t) : -0.5f * (Fourth(2 * t - 2) - 2); }

float InQuint(float t) { return Fifth(t); }
float OutQuint(float t) { return Fifth(t - 1) + 1; }
float InOutQuint(float t) { return t < 0.5f ? 0.5f * Fifth(2 * t) : 0.5f * (Fifth(2 * t - 2) + 2); }

// Unpinned, this would start at 2^-10, about 0.001. The other end needs no pin, as 2^0 is exactly
// 1.
float InExpo(float t) { return AtStart(t) ? 0 : Exp2(10 * (t - 1)); }
float OutExpo(float t) { return AtEnd(t) ? 1 : 1 - Exp2(-10 * t); }
float InOutExpo(float t) {
  if (AtStart(t) || AtEnd(t)) return t;
  const float v = 2 * t - 1;
  return v < 0 ? 0.5f * Exp2(10 * v) : 0.5f * (2 - Exp2(-10 * v));
}

// Needs t within 0..1: beyond 1 the root is of a negative number and gives NaN.
float InCirc(float t) { return 1 - std::sqrt(1 - Square(t)); }
float OutCirc(float t) { return std::sqrt(1 - Square(t - 1)); }
float InOutCirc(float t) { return t < 0.5f ? 0.5f * InCirc(2 * t) : 0.5f * (OutCirc(2 * t - 1) + 1); }

// At t = 1 the formula gives 1 only up to rounding, so the end is pinned; OutBack pins its start
// for the same reason.
float InBack(float t) { return AtEnd(t) ? 1 : PullBack(t, kBackOvershoot); }
float OutBack(float t) { return AtStart(t) ? 0 : 1 - PullBack(1 - t, kBackOvershoot); }
float InOutBack(float t) {
  // Runs over 0..2, one unit for each half. Both halves use an overshoot constant of their own.
  const float u = 2 * t;
  return 0.5f * (u < 1 ? PullBack(u, kInOutBackOvershoot) : 2 - PullBack(2 - u, kInOutBackOvershoot));
}

// The elastic curves swing with a period of 0.4.
float InElastic(float t) { return AtStart(t) || AtEnd(t) ? t : -Exp2(10 * (t - 1)) * SinPi(5 * (t - 1.1f)); }
float OutElastic(float t) { return AtStart(t) || AtEnd(t) ? t : Exp2(-10 * t) * SinPi(5 * (t - 0.1f)) + 1; }
float InOutElastic(float t) {
  if (AtStart(t) || AtEnd(t)) return t;
  const float u = 2 * t;
  // One wave serves both halves. At u = 1 it is -1, which makes either branch 0.5, so the curve
  // has no jump.
  const float swing = SinPi(5 * (u - 1.1f));
  return u < 1 ? -0.5f * Exp2(10 * (u - 1)) * swing : 0.5f * Exp2(-10 * (u - 1)) * swing + 1;
}

// A bounce played backwards, with the small hops first.
float InBounce(float t) { return 1 - OutBounce(1 - t); }
float OutBounce(float t) {
  constexpr float kLength = 2.75f;  // The fall counts 1; the three rebounds 1, 0.5 and 0.25.
  // Makes the first fall reach exactly 1 at t = 1 / kLength.
  constexpr float kGravity = kLength * kLength;
  if (t < 1 / kLength) return kGravity * Square(t);
  // Each rebound is a parabola about the middle of its hop, raised by 1 less the square of half
  // its length, so it touches 1 at both ends. This hop has length 1: 0.5² = 0.25, hence 0.75. The
  // next two give 1 - 0.25² = 0.9375 and 1 - 0.125² = 0.984375.
  if (t < 2 / kLength) return kGravity * Square(t - 1.5f / kLength) + 0.75f;
  if (t < 2.5f / kLength) return kGravity * Square(t - 2.25f / kLength) + 0.9375f;
  return kGravity * Square(t - 2.625f / kLength) + 0.984375f;
}
float InOutBounce(float t) { return t < 0.5f ? 0.5f * InBounce(2 * t) : 0.5f * OutBounce(2 * t - 1) + 0.5f; }

}  // namespace platform::easing
