/*
 * Maps between square and disc, intersects rays with planes, and measures angles and closest
 * points. The segment search solves for the two endless lines first, then compares that pair with
 * those found from each of the four segment ends, and keeps the closest.
 */
#include "framework/math/geometry.h"

#include "framework/math/compare.h"
#include "framework/math/constants.h"
#include "framework/math/powers.h"
#include "framework/math/vectors.h"

namespace Vandrel::M {
namespace {

struct PointPair {
  Vector3 onA;
  Vector3 onB;
};

// The second when they are equally close.
PointPair Closer(const PointPair& first, const PointPair& second) {
  return DistanceSquared(first.onA, first.onB) < DistanceSquared(second.onA, second.onB) ? first : second;
}

// Initialised by position, so the order of the fields matters. Each pair keeps its A point first,
// whichever side it was found from.
struct SegmentPair {
  PointPair FromA(Vector3 onA) const { return {onA, ClosestPointOnSegment(onA, startB, endB)}; }
  PointPair FromB(Vector3 onB) const { return {ClosestPointOnSegment(onB, startA, endA), onB}; }

  // The closest points of the two endless lines, brought onto the segments.
  PointPair FromLines() const {
    const Vector3 alongA = endA - startA;
    const Vector3 alongB = endB - startB;
    const float aa = Dot(alongA, alongA);
    const float ab = Dot(alongA, alongB);
    const float bb = Dot(alongB, alongB);
    const float offsetA = Dot(alongA, startA - startB);
    const float offsetB = Dot(alongB, startA - startB);
    const float denominator = aa * bb - ab * ab;
    const float s = (ab * offsetB - bb * offsetA) / denominator;
    const float t = (aa * offsetB - ab * offsetA) / denominator;
    // Parallel lines or a segment without length make both fractions 0 / 0. Any pair on the
    // segments will do here, since the caller tries all four ends as well.
    if (std::isnan(s) || std::isnan(t)) return Closer(FromA(startA), FromA(endA));

    const bool withinA = InRange(s, 1.0f);
    const bool withinB = InRange(t, 1.0f);
    if (withinA && withinB) return {startA + alongA * s, startB + alongB * t};
    const PointPair fromEndOfA = FromA(s < 0 ? startA : endA);
    const PointPair fromEndOfB = FromB(t < 0 ? startB : endB);
    // When just one factor lies outside 0..1, the pair starts from the overrun end of that
    // segment; when both do, the closer of the two such pairs wins.
    return withinA ? fromEndOfB : withinB ? fromEndOfA : Closer(fromEndOfB, fromEndOfA);
  }

  Vector3 startA, endA, startB, endB;
};

}  // namespace

Vector2 SquareToDisc(Vector2 c) {
  const auto [x, y] = ClampNeg1to1(c);
  // The corner (1, 1) becomes (0.707, 0.707), on the rim.
  return {x * Sqrt(1 - y * y / 2), y * Sqrt(1 - x * x / 2)};
}

Vector2 DiscToSquare(Vector2 c) {
  const auto coordinate = [](float own, float other) {
    // Rounding could otherwise ask for the root of a negative number at the rim.
    constexpr float kFloor = 0.0001f;
    // With both coordinates 0.7071, base and reach are both 2, so the second root is that of the
    // floor, 0.01, and the result is 0.995.
    const float base = 2 + (own * own - other * other);
    const float reach = 2 * SQRT2 * own;
    return 0.5f * (Sqrt(Max(kFloor, base + reach)) - Sqrt(Max(kFloor, base - reach)));
  };
  const Vector2 u = ClampMagnitude(c, 0, 1);
  return {coordinate(u.x, u.y), coordinate(u.y, u.x)};
}

int RayIntersectPlane(Vector3 rayOrigin, Vector3 rayDirection, Vector3 planePoint, Vector3 planeNormal,
                      Vector3& result) {
  const float climb = Dot(rayDirection, planeNormal);
  const float height = Dot(rayOrigin - planePoint, planeNormal);
  // An origin on the plane counts as a hit from either side. A ray parallel to the plane has a
  // climb of 0 and misses, so the division below never sees 0.
  const int side = climb < 0 && height >= 0 ? 1 : climb > 0 && height <= 0 ? -1 : 0;
  result = side == 0 ? rayOrigin : rayOrigin - rayDirection * (height / climb);
  return side;
}

float AngleBetweenVectorAndSector(Vector3 vector, Vector3 sectorNormal, Vector3 sectorDirection,
                                  float sectorAngle) {
  const Vector3 inPlane = platform::ProjectOnPlane(vector, sectorNormal);
  // The fan reaches half its angle to either side: an opening of 90 degrees allows a turn of 45,
  // passed in radians.
  const Vector3 nearest = RotateTowards(sectorDirection, inPlane, sectorAngle * 0.5f * DEG_TO_RAD, 0);
  // The root is the product of the two lengths; when it is almost 0 there is no direction to
  // measure, and the angle counts as 0.
  return Sqrt(vector.SqrMagnitude() * nearest.SqrMagnitude()) < 1e-15f ? 0 : Angle(vector, nearest);
}

void ClosestPointBetweenSegments(Vector3 startA, Vector3 endA, Vector3 startB, Vector3 endB, Vector3& pointA,
                                 Vector3& pointB) {
  const SegmentPair segments{startA, endA, startB, endB};
  PointPair best = segments.FromLines();
  // Parallel lines have no one closest pair, but then an end of one of the segments is part of the answer.
  for (const PointPair& candidate :
       {segments.FromA(startA), segments.FromA(endA), segments.FromB(startB), segments.FromB(endB)}) {
    // A tie keeps the earlier pair, because Closer prefers its second argument.
    best = Closer(candidate, best);
  }
  pointA = best.onA;
  pointB = best.onB;
}

}  // namespace Vandrel::M
