// Angles, directions and turning points. Degrees, counter-clockwise from +x, unless stated.
#pragma once

#include "framework/math/common.h"
#include "framework/math/vector_extensions.h"

namespace Vandrel::C {

inline Vector2 CreateVector2AngleRad(float angleRad) { return M::AngToDir(angleRad); }
inline Vector2 CreateVector2AngleDeg(float angleDeg) {
  return CreateVector2AngleRad(MExtension::DegToRad(angleDeg));
}
inline float GetAngleRad(Vector2 vector) { return M::DirToAng(vector); }
inline float GetAngleDeg(Vector2 vector) { return MExtension::RadToDeg(GetAngleRad(vector)); }

inline Vector2 RotateRad(Vector2 v, float angleRad) { return MExtension::Rotate(v, angleRad); }
inline Vector2 RotateDeg(Vector2 v, float angleDeg) { return RotateRad(v, MExtension::DegToRad(angleDeg)); }
inline Vector2 RotateVector2(Vector2 vector, float angle) {
  return angle == 0 ? vector : RotateDeg(vector, angle);
}

// In the x-y plane; the result's z is 0.
inline Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, float angle) {
  return Vector3(MExtension::RotateAround(Vector2(point), Vector2(pivot), MExtension::DegToRad(angle)));
}
inline Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Quaternion quaternion) {
  return pivot + quaternion * (point - pivot);
}
// By Euler angles.
inline Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angle) {
  return RotatePointAroundPivot(point, pivot, Quaternion::Euler(angle));
}

// Clockwise from A to B, in 0..360; 0 for a zero vector.
inline float AngleBetween(Vector2 vectorA, Vector2 vectorB) {
  const float shortest = Angle(vectorA, vectorB);
  return Cross(vectorA, vectorB) > 0 ? 360 - shortest : shortest;
}

inline Vector3 DirectionFromAngle2D(float angle, float additionalAngle) {
  return Vector3(CreateVector2AngleDeg(angle + additionalAngle));
}
// On the ground: 0 is +z and 90 is +x.
inline Vector3 DirectionFromAngle(float angle, float additionalAngle) {
  const Vector2 direction = CreateVector2AngleDeg(angle + additionalAngle);
  return {direction.y, 0, direction.x};
}

// An angle beyond a full turn first loses one turn, and only one.
constexpr float ClampAngle(float angle, float minimumAngle, float maximumAngle) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return platform::Clamp(angle, minimumAngle, maximumAngle);
}

}  // namespace Vandrel::C
