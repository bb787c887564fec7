/*
 * Builds, reads and blends rotations, mostly in double precision through GLM, rounding to float at
 * the end. Euler angles and axis turns share one helper; LookRotation falls back on
 * FromToRotation, which itself ends in AngleAxis. The blends normalise their result, and
 * RotateTowards measures the angle first to turn a step in degrees into a fraction for
 * SlerpUnclamped.
 */
#include "platform/math/quaternion.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

namespace platform {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// GLM's constructor takes w first, while Quaternion keeps it last.
glm::dquat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
glm::dvec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }

Quaternion FromGlm(const glm::dquat& q) {
  return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), static_cast<float>(q.w)};
}

glm::dquat Turn(double degrees, Vector3 unitAxis) {
  return glm::angleAxis(degrees * kRadiansPerDegree, ToGlm(unitAxis));
}

// Rounding noise just below 0 reads as 0, not as 360.
float ToWholeTurn(double radians) {
  constexpr double kNoise = 1e-4;
  const double degrees = radians / kRadiansPerDegree;
  // So -90 becomes 270, while -0.00005 becomes 0.
  return static_cast<float>(degrees < -kNoise ? degrees + 360 : degrees <= 0 ? 0 : degrees);
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  // The rightmost factor acts first, which gives the order z, x, y.
  return FromGlm(Turn(y, Vector3::Up()) * Turn(x, Vector3::Right()) * Turn(z, Vector3::Forward()));
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 unit = axis.Normalized();
  return unit == Vector3::Zero() ? Identity() : FromGlm(Turn(degrees, unit));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 ahead = forward.Normalized();
  const Vector3 right = Cross(up.Normalized(), ahead).Normalized();
  // There is no right-hand side when `up` is in line with `forward` or either is zero. A zero
  // `forward` then measures an angle of 0 and gives the identity.
  if (right == Vector3::Zero()) return FromToRotation(Vector3::Forward(), ahead);
  // The columns are the turned x, y and z axes. The second is computed afresh, since `up` need not
  // be at right angles to `forward`.
  return FromGlm(
      glm::normalize(glm::quat_cast(glm::dmat3(ToGlm(right), ToGlm(Cross(ahead, right)), ToGlm(ahead)))));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.Normalized();
  const Vector3 b = to.Normalized();
  const Vector3 axis = Cross(a, b).Normalized();
  // Opposite directions have no cross product but still need an axis for their half turn.
  return AngleAxis(Angle(a, b), axis == Vector3::Zero() ? AnyPerpendicular(a) : axis);
}

Vector3 Quaternion::EulerAngles() const {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(ToGlm(*this)));
  const double cosPitch = std::hypot(m[2].x, m[2].z);
  // cosPitch is never negative, so the pitch stays within a quarter turn of level: 0..90 or
  // 270..360.
  const float pitch = ToWholeTurn(std::atan2(-m[2].y, cosPitch));
  // Looking straight up or down, yaw and roll turn about the same axis: yaw takes all of it.
  if (cosPitch < 1e-5) return {pitch, ToWholeTurn(std::atan2(-m[0].z, m[0].x)), 0};
  return {pitch, ToWholeTurn(std::atan2(m[2].x, m[2].z)), ToWholeTurn(std::atan2(m[0].y, m[1].y))};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
  const Vector3 imaginary(x, y, z);
  const float sine = imaginary.Magnitude();
  // The result spans 0..360, and a negative w gives more than 180.
  degrees = 2 * std::atan2(sine, w) * kRadToDeg;
  axis = sine > 0 ? imaginary / sine : Vector3::Right();
}

Quaternion Quaternion::Normalized() const { return FromGlm(glm::normalize(ToGlm(*this))); }

float Angle(Quaternion a, Quaternion b) {
  const glm::dquat turn = glm::conjugate(ToGlm(a)) * ToGlm(b);
  const double sine = std::hypot(turn.x, turn.y, turn.z);
  // Dropping the sign of w picks the shorter way: a turn of 270 degrees measures 90.
  return static_cast<float>(2 * std::atan2(sine, std::abs(turn.w)) / kRadiansPerDegree);
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  return FromGlm(glm::normalize(glm::slerp(glm::normalize(ToGlm(a)), glm::normalize(ToGlm(b)), double{t})));
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
  // Negating b keeps its rotation but puts it on a's side, so the blend goes the short way.
  const double weight = Dot(a, b) < 0 ? -t : t;
  return FromGlm(glm::normalize(ToGlm(a) * (1.0 - t) + ToGlm(b) * weight));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = Angle(from, to);
  // With 90 degrees to go and a step of 30, t is a third. The test for 0 prevents a division by
  // zero.
  return angle == 0 || maxDegrees >= angle ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace platform
