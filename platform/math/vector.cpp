/*
 * Normalises, projects, measures angles and moves or turns vectors. Templates carry the work that
 * the sizes share, and one atan2 helper supplies the angles in radians. Slerp and RotateTowards
 * split a vector into direction and length, change each separately and multiply them again.
 * Vectors too short for a direction normalise to exactly zero, which the later steps test for.
 */
#include "platform/math/vector.h"

#include <algorithm>

namespace platform {
namespace {

template <class Vector>
Vector Unit(Vector v) {
  const float length = v.Magnitude();
  // A NaN length fails the comparison too and gives zero.
  return length > kTinyLength ? v / length : Vector();
}

template <class Vector>
Vector StepTowards(Vector current, Vector target, float maxStep) {
  const Vector gap = target - current;
  const float distance = gap.Magnitude();
  // Testing for 0 first keeps a negative step from dividing by zero at the target. Elsewhere a
  // negative step moves away.
  return distance == 0 || distance <= maxStep ? target : current + gap / distance * maxStep;
}

template <class Vector>
Vector Shortened(Vector v, float maxLength) {
  // Comparing squares saves the root for vectors that are short enough. `maxLength` must not be
  // negative, as squaring loses its sign.
  return v.SqrMagnitude() > maxLength * maxLength ? v / v.Magnitude() * maxLength : v;
}

// atan2 keeps its precision near 0 and 180 degrees, where acos loses half of it.
float RadiansBetween(Vector3 a, Vector3 b) {
  // Both values carry the product of the two lengths, which cancels in atan2, so the inputs need
  // not be unit vectors.
  const float sine = Cross(a, b).Magnitude();
  const float cosine = Dot(a, b);
  return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine);
}

// Turns one unit vector in the plane it shares with another; any plane serves when they are in line.
Vector3 Turned(Vector3 from, Vector3 to, float radians) {
  // This double product is the part of `to` at right angles to `from`, so positive angles turn
  // towards `to`.
  Vector3 side = Cross(Cross(from, to), from).Normalized();
  if (side == Vector3::Zero()) side = AnyPerpendicular(from);
  return from * std::cos(radians) + side * std::sin(radians);
}

}  // namespace

Vector2 Vector2::Normalized() const { return Unit(*this); }
Vector3 Vector3::Normalized() const { return Unit(*this); }
Vector4 Vector4::Normalized() const { return Unit(*this); }

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep) {
  return StepTowards(current, target, maxStep);
}
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
  return StepTowards(current, target, maxStep);
}
Vector4 MoveTowards(Vector4 current, Vector4 target, float maxStep) {
  return StepTowards(current, target, maxStep);
}

Vector2 ClampMagnitude(Vector2 v, float maxLength) { return Shortened(v, maxLength); }
Vector3 ClampMagnitude(Vector3 v, float maxLength) { return Shortened(v, maxLength); }

float Angle(Vector2 from, Vector2 to) { return Angle(Vector3(from), Vector3(to)); }
// Pi rounded to float and converted may land just above 180.
float Angle(Vector3 from, Vector3 to) { return std::min(RadiansBetween(from, to) * kRadToDeg, 180.0f); }

float SignedAngle(Vector2 from, Vector2 to) {
  return SignedAngle(Vector3(from), Vector3(to), Vector3::Forward());
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  const float angle = Angle(from, to);
  // Only the sign matters, so `axis` may have any length. Exactly opposite vectors give 180, not
  // -180.
  return Dot(axis, Cross(from, to)) < 0 ? -angle : angle;
}

Vector3 Project(Vector3 v, Vector3 onto) {
  const float square = onto.SqrMagnitude();
  // Dividing by the squared length allows an `onto` of any length: (3, 4, 0) onto (2, 0, 0) gives
  // (3, 0, 0).
  return square == 0 ? Vector3() : onto * (Dot(v, onto) / square);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }

Vector3 AnyPerpendicular(Vector3 v) {
  const Vector3 unit = v.Normalized();
  if (unit == Vector3::Zero()) return Vector3::Right();
  // Up is a poor start for a nearly vertical vector, since too little of it would be left after
  // the projection.
  return ProjectOnPlane(std::abs(unit.y) < 0.9f ? Vector3::Up() : Vector3::Right(), unit).Normalized();
}

Vector3 Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t) {
  const Vector3 from = a.Normalized();
  const Vector3 to = b.Normalized();
  // Without two directions there is nothing to turn, so the blend is a straight line.
  if (from == Vector3::Zero() || to == Vector3::Zero()) return LerpUnclamped(a, b, t);
  // Halfway from (1, 0, 0) to (0, 3, 0) the direction is at 45 degrees and the length is 2.
  return Turned(from, to, RadiansBetween(from, to) * t) * LerpUnclamped(a.Magnitude(), b.Magnitude(), t);
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange) {
  const Vector3 from = current.Normalized();
  const Vector3 to = target.Normalized();
  if (from == Vector3::Zero() || to == Vector3::Zero()) return MoveTowards(current, target, maxLengthChange);
  const float angle = RadiansBetween(from, to);
  // A negative step turns away, and stops when it points the opposite way.
  const Vector3 direction = maxRadians >= angle ? to : Turned(from, to, std::max(maxRadians, angle - kPi));
  return direction * MoveTowards(current.Magnitude(), target.Magnitude(), maxLengthChange);
}

}  // namespace platform
