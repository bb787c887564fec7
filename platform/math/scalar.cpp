/*
 * Wraps, compares and rounds single values. Repeat is the base of the periodic helpers: PingPong
 * folds its result, and DeltaAngle uses it to find the short turn that LerpAngle follows.
 */
#include "platform/math/scalar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/numeric.h"

namespace platform {

float Repeat(float value, float length) {
  // Floor rounds down, so Repeat(-30, 360) is 330. The clamp catches rounding at both ends.
  return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

bool Approximately(float a, float b) {
  // Near zero the relative tolerance vanishes; this floor keeps 0 equal to 0 under the strict
  // comparison.
  constexpr float kFloor = 8 * std::numeric_limits<float>::denorm_min();
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kFloor);
}

int RoundToInt(float value) { return SaturatingCast(std::nearbyint(value)); }
int FloorToInt(float value) { return SaturatingCast(std::floor(value)); }
int CeilToInt(float value) { return SaturatingCast(std::ceil(value)); }

}  // namespace platform
