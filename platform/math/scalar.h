// Single-precision helpers shared by the engine. Angles are degrees.
#pragma once

namespace platform {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

// Unlike std::clamp this is defined for min > max: the lower limit is tested first. NaN passes through.
constexpr float Clamp(float value, float min, float max) {
  return value < min ? min : value > max ? max : value;
}
constexpr int Clamp(int value, int min, int max) { return value < min ? min : value > max ? max : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Where `value` lies between a and b, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
  return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

// Never overshoots; a negative step moves away.
constexpr float MoveTowards(float current, float target, float maxStep) {
  const float gap = target - current;
  if ((gap < 0 ? -gap : gap) <= maxStep) return target;
  return gap < 0 ? current - maxStep : current + maxStep;
}

float Repeat(float value, float length);    // wraps into 0..length
float PingPong(float value, float length);  // folds into 0..length
float DeltaAngle(float from, float to);     // the shortest turn, in -180..180
float LerpAngle(float from, float to, float t);
bool Approximately(float a, float b);  // equal to about six digits

// These saturate at the ends of int and give 0 for NaN. Halves round to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

}  // namespace platform
