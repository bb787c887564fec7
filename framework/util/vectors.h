// Arithmetic on the components of vectors, conversions, random points and distances to a segment.
#pragma once

#include "framework/math/common.h"
#include "framework/math/geometry.h"
#include "framework/math/random.h"
#include "framework/math/rounding.h"

namespace Vandrel::C {

constexpr Vector3 Position(const Matrix4x4& m) { return m.Position(); }
inline Vector3 Scale(const Matrix4x4& m) {
  return {m.columns[0].Magnitude(), m.columns[1].Magnitude(), m.columns[2].Magnitude()};
}

constexpr bool IsZero(Vector3 v) { return v == Vector3::Zero(); }  // Exactly.
constexpr Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

template <Vector2Or3 V>
constexpr V Multiply(V v, V other) {
  return platform::Scale(v, other);
}
constexpr Vector2 Multiply(Vector2 v, float x, float y) { return Multiply(v, Vector2(x, y)); }
constexpr Vector3 Multiply(Vector3 v, float x, float y, float z) { return Multiply(v, Vector3(x, y, z)); }
template <Vector2Or3 V>
V Divide(V v, V other) {
  return PerComponent([](float dividend, float divisor) { return dividend * (1 / divisor); }, v, other);
}

// The first three give an integer vector. Halves round to the even neighbour.
auto Rounded(Vector2Or3 auto v) { return M::RoundToInt(v); }
auto Floored(Vector2Or3 auto v) { return M::FloorToInt(v); }
auto Ceiled(Vector2Or3 auto v) { return M::CeilToInt(v); }
inline Vector3 RoundVector3(Vector3 vector) { return M::Round(vector); }

constexpr Vector2 Vector3ToVector2(Vector3 target) { return Vector2(target); }
constexpr Vector3 Vector2ToVector3(Vector2 target, float newZValue = 0) { return Vector3(target, newZValue); }

// Each component between its bounds, both included. The braces make x the first draw.
inline Vector2 RandomVector2(Vector2 minimum, Vector2 maximum) {
  return {Random::Range(minimum.x, maximum.x), Random::Range(minimum.y, maximum.y)};
}
inline Vector3 RandomVector3(Vector3 minimum, Vector3 maximum) {
  return Vector3{RandomVector2(Vector2(minimum), Vector2(maximum)), Random::Range(minimum.z, maximum.z)};
}
inline Vector2 RandomPointOnCircle(float circleRadius) {
  return Random::InUnitCircle().Normalized() * circleRadius;
}
inline Vector3 RandomPointOnSphere(float sphereRadius) { return Random::OnUnitSphere() * sphereRadius; }

// The line ends at its two points.
inline Vector3 ProjectPointOnLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
  return M::ClosestPointOnSegment(point, lineStart, lineEnd);
}
inline float DistanceBetweenPointAndLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
  return Distance(ProjectPointOnLine(point, lineStart, lineEnd), point);
}

}  // namespace Vandrel::C
