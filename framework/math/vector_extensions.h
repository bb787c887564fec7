// Operations on 2D and 3D vectors. Call them by their full name: the engine has an Angle, a Reflect and a
// Slerp of its own.
#pragma once

#include <cmath>

#include "framework/math/common.h"
#include "framework/math/constants.h"
#include "framework/math/trigonometry.h"
#include "framework/math/vectors.h"

namespace Vandrel::MExtension {

VANDREL_INLINE float DegToRad(float angDegrees) { return angDegrees * M::DEG_TO_RAD; }
VANDREL_INLINE float RadToDeg(float angRadians) { return angRadians * M::RAD_TO_DEG; }

// Radians counter-clockwise from +x.
VANDREL_INLINE float Angle(Vector2 v) { return M::DirToAng(v); }
VANDREL_INLINE float Angle(float x, float y) { return M::Atan2(y, x); }

// Degrees: between the directions (0..180), and between their lines (0..90). A zero vector gives NaN in
// 2D and 0 in 3D.
float AngleBetween(Vector2 a, Vector2 b);
float AngleBetween(Vector3 a, Vector3 b);
float AngleAgainst(Vector2 a, Vector2 b);
float AngleAgainst(Vector3 a, Vector3 b);
float CosBetween(Vector2 a, Vector2 b);  // without its sign
float CosBetween(Vector3 a, Vector3 b);  // with its sign
// Degrees, positive when v lies counter-clockwise of the axis. NaN for an axis shorter than 0.01.
float AngleOff(Vector2 v, Vector2 axis);
// Degrees from `forward` to v, both seen along the unit `axis`.
float AngleOffAroundAxis(Vector3 v, Vector3 forward, Vector3 axis, bool clockwise = false);

// Off a surface with this unit normal, and across the line of `axis`. The pointer forms work in place.
VANDREL_INLINE Vector2 Reflect(Vector2 v, Vector2 normal) { return v - normal * (2 * Dot(normal, v)); }
VANDREL_INLINE Vector2 Mirror(Vector2 v, Vector2 axis) {
  return axis * (2 * (Dot(axis, v) / Dot(axis, axis))) - v;
}
VANDREL_INLINE void Reflect(Vector2* v, Vector2 normal) { *v = Reflect(platform::Deref(v), normal); }
VANDREL_INLINE void Mirror(Vector2* v, Vector2 axis) { *v = Mirror(platform::Deref(v), axis); }

// Counter-clockwise. RotateBy is Rotate worked out in double.
VANDREL_INLINE Vector2 Rotate(Vector2 v, float angRad) {
  return v * std::cos(angRad) + Perpendicular(v) * std::sin(angRad);
}
Vector2 RotateBy(Vector2 v, float aRad);
VANDREL_INLINE Vector2 RotateAround(Vector2 v, Vector2 pivot, float angRad) {
  return pivot + Rotate(v - pivot, angRad);
}
VANDREL_INLINE Vector2 Rotate90CW(Vector2 v) { return -Perpendicular(v); }
VANDREL_INLINE Vector2 Rotate90CCW(Vector2 v) { return Perpendicular(v); }
VANDREL_INLINE Vector2 Orth(Vector2 v) { return Perpendicular(v); }
Vector3 RotateAroundAxis(Vector3 v, float a, Vector3 axis, bool clockwise = false, bool bUseRadians = false);

// Turns `from` by `a` the shorter way towards `to`, keeping its length. Only the clamped form stops there.
Vector2 RotateToward(Vector2 from, Vector2 to, float a, bool useRadians = false);
Vector2 RotateTowardClamped(Vector2 from, Vector2 to, float a, bool useRadians = false);

// Blends angle and length. In 2D the angles blend as plain numbers, so the turn may go the long way round.
Vector2 Slerp(Vector2 from, Vector2 to, float t);
VANDREL_INLINE Vector2 SlerpClamped(Vector2 from, Vector2 to, float t) {
  return Slerp(from, to, platform::Clamp01(t));
}
VANDREL_INLINE Vector3 Slerp(Vector3 a, Vector3 b, float t) { return platform::SlerpUnclamped(a, b, t); }
VANDREL_INLINE Vector3 SlerpClamped(Vector3 a, Vector3 b, float t) { return platform::Slerp(a, b, t); }

// `forward` made perpendicular to `up`; not normalised.
VANDREL_INLINE Vector3 GetForwardTangent(Vector3 forward, Vector3 up) {
  return Cross(Cross(up, forward), up);
}
VANDREL_INLINE bool IsNaN(Vector3 v) { return std::isnan(v.SqrMagnitude()); }

VANDREL_INLINE Vector2 XY(Vector2 v) { return v; }
VANDREL_INLINE Vector2 YX(Vector2 v) { return {v.y, v.x}; }
VANDREL_INLINE Vector2 XZ(Vector3 v) { return {v.x, v.z}; }
VANDREL_INLINE Vector3 XZtoXYZ(Vector2 v, float y = 0) { return {v.x, y, v.y}; }
VANDREL_INLINE Vector3 XYtoXYZ(Vector2 v, float z = 0) { return {v.x, v.y, z}; }

VANDREL_INLINE Vector2 FlattenX(Vector2 v) { return {0, v.y}; }
VANDREL_INLINE Vector2 FlattenY(Vector2 v) { return {v.x, 0}; }
VANDREL_INLINE Vector3 FlattenX(Vector3 v) { return {0, v.y, v.z}; }
VANDREL_INLINE Vector3 FlattenY(Vector3 v) { return {v.x, 0, v.z}; }
VANDREL_INLINE Vector3 FlattenZ(Vector3 v) { return {v.x, v.y, 0}; }

template <Vector2Or3 V>
VANDREL_INLINE V WithMagnitude(V v, float mag) {
  return v.Normalized() * mag;
}
template <Vector2Or3 V>
VANDREL_INLINE V To(V v, V target) {
  return target - v;
}
template <Vector2Or3 V>
VANDREL_INLINE V DirTo(V v, V target) {
  return (target - v).Normalized();
}

template <Vector2Or3 V>
VANDREL_INLINE V MirrorAround(V p, V pivot) {
  return pivot + pivot - p;
}
VANDREL_INLINE Vector2 MirrorAroundX(Vector2 p, float xPivot) { return {2 * xPivot - p.x, p.y}; }
VANDREL_INLINE Vector2 MirrorAroundY(Vector2 p, float yPivot) { return {p.x, 2 * yPivot - p.y}; }
VANDREL_INLINE Vector3 MirrorAroundX(Vector3 p, float xPivot) { return {2 * xPivot - p.x, p.y, p.z}; }
VANDREL_INLINE Vector3 MirrorAroundY(Vector3 p, float yPivot) { return {p.x, 2 * yPivot - p.y, p.z}; }
VANDREL_INLINE Vector3 MirrorAroundZ(Vector3 p, float zPivot) { return {p.x, p.y, 2 * zPivot - p.z}; }

}  // namespace Vandrel::MExtension
