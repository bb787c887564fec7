// Vector operations, 2D directions as rotations and matrices, and the moving frame of a curve.
#pragma once

#include <utility>

#include "framework/math/common.h"
#include "framework/math/trigonometry.h"

namespace Vandrel::M {

VANDREL_INLINE float Determinant(Vector2 a, Vector2 b) { return Cross(a, b); }

// The direction of a zero vector is NaN, here and wherever it has to be lengthened.
template <Vector2Or3 V>
VANDREL_INLINE std::pair<V, float> GetDirAndMagnitude(V v) {
  const float magnitude = v.Magnitude();
  return {v / magnitude, magnitude};
}
template <Vector2Or3 V>
VANDREL_INLINE V ClampMagnitude(V v, float min, float max) {
  const float magnitude = v.Magnitude();
  return magnitude < min ? v / magnitude * min : magnitude > max ? v / magnitude * max : v;
}

template <Vector2Or3 V>
VANDREL_INLINE V Average(V a, V b) {
  return (a + b) * 0.5f;
}
template <Vector2Or3 V>
VANDREL_INLINE V AverageDir(V aDir, V bDir) {
  return (aDir + bDir).Normalized();
}
template <FloatVector V>
VANDREL_INLINE float DistanceSquared(V a, V b) {
  return (a - b).SqrMagnitude();
}
template <Vector2Or3 V>
VANDREL_INLINE V Add(V a, float b) {
  return a + V::One() * b;
}
template <Vector2Or3 V>
VANDREL_INLINE V Minus(V a, float b) {
  return a - V::One() * b;
}

// 2D directions lie in the xy plane; their angles are radians, counter-clockwise from +x.
VANDREL_INLINE Vector2 AngToDir(float aRad) { return {Cos(aRad), Sin(aRad)}; }
VANDREL_INLINE float DirToAng(Vector2 vec) { return Atan2(vec.y, vec.x); }

// The rotation about z that turns +x towards v.
VANDREL_INLINE Quaternion DirToOrientation(Vector2 v) {
  // The bisector of +x and v holds the cosine and sine of half the angle. It vanishes for -x.
  const Vector2 half = AverageDir(v.Normalized(), Vector2::Right());
  return half == Vector2::Zero() ? Quaternion(0, 0, 1, 0) : Quaternion(0, 0, half.y, half.x);
}
VANDREL_INLINE Pose PointDirToPose(Vector2 pt, Vector2 v) { return {Vector3(pt), DirToOrientation(v)}; }
// The length of `tangent` becomes the scale in x and y.
VANDREL_INLINE Matrix4x4 GetMatrixFrom2DPointDir(Vector2 point, Vector2 tangent) {
  return {{Vector4(tangent), Vector4(Perpendicular(tangent)), {0, 0, 1, 0}, {point.x, point.y, 0, 1}}};
}

// From a curve's derivatives at a point. In 2D a float, positive when it turns counter-clockwise; in 3D a
// vector along the binormal.
template <Vector2Or3 V>
VANDREL_INLINE auto GetCurvature(V velocity, V acceleration) {
  const float speed = velocity.Magnitude();
  return Cross(velocity, acceleration) / (speed * speed * speed);
}
// NaN where the curve is straight.
VANDREL_INLINE float GetTorsion(Vector3 velocity, Vector3 acceleration, Vector3 jerk) {
  const Vector3 binormal = Cross(velocity, acceleration);
  return Dot(binormal, jerk) / binormal.SqrMagnitude();
}
VANDREL_INLINE Vector3 GetArcNormal(Vector3 velocity, Vector3 acceleration) {
  return Cross(Cross(velocity, acceleration), velocity).Normalized();
}
VANDREL_INLINE Vector3 GetArcBinormal(Vector3 velocity, Vector3 acceleration) {
  return Cross(velocity, acceleration).Normalized();
}
VANDREL_INLINE Quaternion GetArcOrientation(Vector3 velocity, Vector3 acceleration) {
  return Quaternion::LookRotation(velocity, Cross(velocity, acceleration));
}

VANDREL_INLINE Vector3 GetNormalFromLookTangent(Vector3 tangent, Vector3 up) {
  return Cross(up, tangent).Normalized();
}
VANDREL_INLINE Vector3 GetBinormalFromLookTangent(Vector3 tangent, Vector3 up) {
  return Cross(tangent.Normalized(), GetNormalFromLookTangent(tangent, up));
}

}  // namespace Vandrel::M
