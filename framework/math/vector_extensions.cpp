#include "framework/math/vector_extensions.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "framework/math/angles.h"

namespace Vandrel::MExtension {
namespace {

double Cosine(Vector2 a, Vector2 b) {
  return std::clamp(Dot(a, b) / (double{a.Magnitude()} * b.Magnitude()), -1.0, 1.0);
}

// Nothing when the vectors are too short to have an angle.
std::optional<double> Cosine(Vector3 a, Vector3 b) {
  const double lengths = std::sqrt(double{a.SqrMagnitude()} * b.SqrMagnitude());
  if (lengths < M::DblEpsilon) return std::nullopt;
  return std::clamp(Dot(a, b) / lengths, -1.0, 1.0);
}

float Degrees(double cosine) { return RadToDeg(static_cast<float>(std::acos(cosine))); }

// The shorter turn from one direction to the other, in radians.
float TurnBetween(Vector2 from, Vector2 to) {
  const float start = Angle(from);
  return M::ShortenAngleToAnother(Angle(to), start, true) - start;
}

Vector2 Turned(Vector2 v, float radians) { return M::AngToDir(Angle(v) + radians) * v.Magnitude(); }

}  // namespace

float AngleBetween(Vector2 a, Vector2 b) { return Degrees(Cosine(a, b)); }
float AngleBetween(Vector3 a, Vector3 b) { return Degrees(Cosine(a, b).value_or(1)); }
float AngleAgainst(Vector2 a, Vector2 b) { return Degrees(std::abs(Cosine(a, b))); }
float AngleAgainst(Vector3 a, Vector3 b) { return Degrees(std::abs(Cosine(a, b).value_or(1))); }
float CosBetween(Vector2 a, Vector2 b) { return static_cast<float>(std::abs(Cosine(a, b))); }
float CosBetween(Vector3 a, Vector3 b) { return static_cast<float>(Cosine(a, b).value_or(0)); }

float AngleOff(Vector2 v, Vector2 axis) {
  if (axis.SqrMagnitude() < 0.0001f) return std::numeric_limits<float>::quiet_NaN();
  return AngleBetween(v, axis.Normalized()) * M::Sign(Cross(axis, v));
}

float AngleOffAroundAxis(Vector3 v, Vector3 forward, Vector3 axis, bool clockwise) {
  const Vector3 right = clockwise ? Cross(forward, axis) : Cross(axis, forward);
  return RadToDeg(M::Atan2(Dot(v, right), Dot(v, GetForwardTangent(forward, axis))));
}

Vector2 RotateBy(Vector2 v, float aRad) {
  const double cos = std::cos(double{aRad});
  const double sin = std::sin(double{aRad});
  return {static_cast<float>(cos * v.x - sin * v.y), static_cast<float>(sin * v.x + cos * v.y)};
}

Vector3 RotateAroundAxis(Vector3 v, float a, Vector3 axis, bool clockwise, bool bUseRadians) {
  const float degrees = bUseRadians ? RadToDeg(a) : a;
  return Quaternion::AngleAxis(clockwise ? degrees : -degrees, axis) * v;
}

Vector2 RotateToward(Vector2 from, Vector2 to, float a, bool useRadians) {
  return Turned(from, (useRadians ? a : DegToRad(a)) * M::Sign(TurnBetween(from, to)));
}

Vector2 RotateTowardClamped(Vector2 from, Vector2 to, float a, bool useRadians) {
  const float step = M::Abs(useRadians ? a : DegToRad(a));
  return Turned(from, M::Clamp(TurnBetween(from, to), -step, step));
}

Vector2 Slerp(Vector2 from, Vector2 to, float t) {
  const float angle = M::NormalizeAngle(M::Lerp(Angle(from), Angle(to), t));
  return M::AngToDir(angle) * platform::LerpUnclamped(from.Magnitude(), to.Magnitude(), t);
}

}  // namespace Vandrel::MExtension
