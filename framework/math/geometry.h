// Shape mapping, intersections and closest points. Normals and directions need not have length 1.
#pragma once

#include "framework/math/clamping.h"
#include "framework/math/common.h"

namespace Vandrel::M {

// Between the square -1..1 and the unit disc. Points outside are first moved to the edge.
Vector2 SquareToDisc(Vector2 c);
Vector2 DiscToSquare(Vector2 c);

// The point itself for a zero normal.
VANDREL_INLINE Vector3 ProjectOnPlane(Vector3 point, Vector3 planePoint, Vector3 planeNormal) {
  return point + Project(planePoint - point, planeNormal);
}

// 1 for a hit from the front, -1 from the back, and 0 for a miss, which leaves the origin in `result`.
int RayIntersectPlane(Vector3 rayOrigin, Vector3 rayDirection, Vector3 planePoint, Vector3 planeNormal,
                      Vector3& result);

// In lengths of `direction`.
VANDREL_INLINE float ClosestPointOnRayFactor(Vector3 point, Vector3 origin, Vector3 direction) {
  const float square = direction.SqrMagnitude();
  return square == 0 ? 0 : Max(Dot(point - origin, direction) / square, 0.0f);
}
VANDREL_INLINE Vector3 ClosestPointOnRay(Vector3 point, Vector3 origin, Vector3 direction) {
  return origin + direction * ClosestPointOnRayFactor(point, origin, direction);
}

// 0 at `start`, 1 at `end`.
template <Vector2Or3 V>
VANDREL_INLINE float ClosestPointOnSegmentFactor(V point, V start, V end) {
  const V along = end - start;
  const float square = along.SqrMagnitude();
  return square == 0 ? 0 : Clamp01(Dot(point - start, along) / square);
}
template <Vector2Or3 V>
VANDREL_INLINE V ClosestPointOnSegment(V point, V start, V end) {
  return start + (end - start) * ClosestPointOnSegmentFactor(point, start, end);
}

// The shapes are filled: a point inside is its own closest point.
VANDREL_INLINE Vector3 ClosestPointInSphere(Vector3 point, Vector3 center, float radius) {
  const Vector3 offset = point - center;
  return offset.SqrMagnitude() > radius * radius ? center + offset * radius / offset.Magnitude() : point;
}
VANDREL_INLINE Vector3 ClosestPointInCircle(Vector3 point, Vector3 center, Vector3 normal, float radius) {
  return ClosestPointInSphere(ProjectOnPlane(point, center, normal), center, radius);
}
VANDREL_INLINE Vector3 ClosestPointInBounds(Vector3 point, Vector3 boundsMin, Vector3 boundsMax) {
  return Clamp(point, boundsMin, boundsMax);
}

// Degrees from `vector` to a flat fan that is centred on `sectorDirection` and opens `sectorAngle` degrees.
float AngleBetweenVectorAndSector(Vector3 vector, Vector3 sectorNormal, Vector3 sectorDirection,
                                  float sectorAngle);

void ClosestPointBetweenSegments(Vector3 startA, Vector3 endA, Vector3 startB, Vector3 endB, Vector3& pointA,
                                 Vector3& pointB);

}  // namespace Vandrel::M
