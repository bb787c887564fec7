// Rotations and poses. Angles are degrees; Euler angles are applied about z, then x, then y.
#pragma once

#include "platform/math/vector.h"

namespace platform {

struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion Identity() { return {}; }
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
  // These three give the identity for a zero axis or direction.
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  Vector3 EulerAngles() const;  // each in 0..360
  void ToAngleAxis(float& degrees, Vector3& axis) const;
  Quaternion Normalized() const;  // the identity when all four parts are 0

  // Exact: q and -q are the same rotation but not equal.
  constexpr bool operator==(const Quaternion&) const = default;
};

// b first, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
constexpr Quaternion& operator*=(Quaternion& a, Quaternion b) { return a = a * b; }

constexpr Vector3 operator*(Quaternion q, Vector3 v) {
  const Vector3 axis(q.x, q.y, q.z);
  const Vector3 twice = Cross(axis, v) * 2;
  return v + twice * q.w + Cross(axis, twice);
}

constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
constexpr Quaternion Inverse(Quaternion unit) { return {-unit.x, -unit.y, -unit.z, unit.w}; }
float Angle(Quaternion a, Quaternion b);  // 0..180

// All of these take the shorter way round and give a unit quaternion.
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
Quaternion Lerp(Quaternion a, Quaternion b, float t);
Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

struct Pose {
  Vector3 position;
  Quaternion rotation;

  constexpr bool operator==(const Pose&) const = default;
};

}  // namespace platform
