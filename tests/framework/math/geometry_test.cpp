/*
 * Checks vector helpers, curve frames, the square and disc mapping, and closest-point queries.
 * Most cases use numbers that can be worked out by hand, often with normals and directions that
 * are not of unit length, so that a missing normalisation shows. The search between two segments
 * is instead compared with dense sampling over random input. Degenerate input such as zero vectors
 * and empty segments has pinned answers as well.
 */
#include "framework/math/geometry.h"

#include "framework/math/vectors.h"
#include "platform/math/random.h"
#include "tests/support/math_matchers.h"

namespace {

using namespace Vandrel;
using test::Near;

TEST(Vectors, ClampMagnitudeLengthensAndShortens) {
  EXPECT_THAT(M::ClampMagnitude(Vector2(3, 4), 0, 2), Near(Vector2(1.2f, 1.6f)));
  // The length 5 is below the minimum of 10, so the vector is doubled.
  EXPECT_THAT(M::ClampMagnitude(Vector3(3, 0, 4), 10, 20), Near(Vector3(6, 0, 8)));
  EXPECT_EQ(M::ClampMagnitude(Vector2(), 0, 2), Vector2());
  EXPECT_TRUE(std::isnan(M::GetDirAndMagnitude(Vector2()).first.x));
}

TEST(Vectors, ADirectionsRotationAndMatrixTurnXTowardsIt) {
  for (const Vector2 direction : {Vector2(1, 0), Vector2(0, 1), Vector2(-1, 0), Vector2(-0.6f, -0.8f)}) {
    // This is (1, 2, 3) turned about z by the direction's angle, with the direction's x as cosine
    // and y as sine. The factor 7 below must not change the rotation.
    const Vector3 turned(direction.x - 2 * direction.y, direction.y + 2 * direction.x, 3);
    const Quaternion rotation = M::DirToOrientation(direction * 7);
    EXPECT_THAT(rotation * Vector3(1, 2, 3), Near(turned));
    EXPECT_THAT(M::GetMatrixFrom2DPointDir({5, 6}, direction).MultiplyPoint({1, 2, 3}),
                Near(turned + Vector3(5, 6, 0)));
  }
  EXPECT_EQ(M::DirToOrientation({}), Quaternion::Identity());
}

TEST(Vectors, TheFrameOfAHelix) {
  // (3 cos t, 3 sin t, 4 t) at t = 0: its curvature is 3 / 25 and its torsion 4 / 25.
  const Vector3 velocity(0, 3, 4), acceleration(-3, 0, 0), jerk(0, -3, 0);
  const Vector3 binormal(0, -0.8f, 0.6f);
  EXPECT_THAT(M::GetCurvature(velocity, acceleration), Near(binormal * 0.12f));
  EXPECT_THAT(M::GetTorsion(velocity, acceleration, jerk), Near(0.16f));
  EXPECT_THAT(M::GetArcNormal(velocity, acceleration), Near(Vector3::Left()));
  EXPECT_THAT(M::GetArcBinormal(velocity, acceleration), Near(binormal));
  EXPECT_THAT(M::GetArcOrientation(velocity, acceleration) * Vector3::Up(), Near(binormal));
  EXPECT_THAT(M::GetBinormalFromLookTangent(velocity, Vector3::Forward()), Near(binormal));
  // In 2D the curvature is signed: the cross product is -9, and -9 / 3^3 gives -1/3 for a
  // clockwise bend.
  EXPECT_THAT(M::GetCurvature(Vector2(0, -3), Vector2(-3, 0)), Near(-1 / 3.0f));
}

TEST(Geometry, TheDiscMapsBackToTheSquare) {
  for (const Vector2 point : {Vector2(0, 0), Vector2(0.3f, -0.8f), Vector2(-1, 0.5f)}) {
    EXPECT_THAT(M::DiscToSquare(M::SquareToDisc(point)), Near(point));
  }
  // Input outside the shape is clamped first, so (5, 1) counts as the corner (1, 1). On the way
  // back the corner ends at 0.995, just short of 1.
  EXPECT_THAT(M::SquareToDisc({5, 1}), Near(Vector2::One() * M::RSQRT2));
  EXPECT_THAT(M::DiscToSquare({5, 5}), Near(Vector2::One() * 0.995f));
}

// The plane is y = 1. The side is 1 for a hit from in front, -1 from behind and 0 for none, and
// then the result is the ray's origin.
TEST(Geometry, ARayTellsWhichSideOfThePlaneItMet) {
  const struct {
    Vector3 origin, direction, result;
    int side;
  } cases[] = {
      {{0, 5, 0}, {1, -2, 0}, {2, 1, 0}, 1},
      {{0, -5, 0}, {0, 1, 0}, {0, 1, 0}, -1},
      {{0, 5, 0}, {0, 1, 0}, {0, 5, 0}, 0},
      {{0, 1, 0}, {1, 0, 0}, {0, 1, 0}, 0},
  };
  for (const auto& [origin, direction, expected, side] : cases) {
    Vector3 result;
    EXPECT_EQ(M::RayIntersectPlane(origin, direction, {9, 1, 9}, {0, 2, 0}, result), side);
    EXPECT_EQ(result, expected);
  }
}

TEST(Geometry, ClosestPointsStayWithinTheirShape) {
  const Vector3 one = Vector3::One();
  EXPECT_EQ(M::ProjectOnPlane({1, 5, 2}, one, {}), Vector3(1, 5, 2));
  EXPECT_EQ(M::ClosestPointOnRay({9, 5, 1}, one, {2, 0, 0}), Vector3(9, 1, 1));
  EXPECT_EQ(M::ClosestPointOnRay({-9, 5, 1}, one, {2, 0, 0}), one);
  EXPECT_EQ(M::ClosestPointOnSegment(Vector2(9, 5), {1, 1}, {3, 1}), Vector2(3, 1));
  // In the plane the offset is (6, 0, 8), of length 10; cut to the radius 5 it is (3, 0, 4), which
  // gives (4, 1, 5).
  EXPECT_EQ(M::ClosestPointInCircle({7, 9, 9}, one, {0, 2, 0}, 5), Vector3(4, 1, 5));
  EXPECT_EQ(M::ClosestPointInCircle({2, 9, 2}, one, {0, 2, 0}, 5), Vector3(2, 1, 2));
}

// The 60 degrees are the full width, 30 to each side of +z, so -x is 90 - 30 = 60 away. A zero
// vector gives 0.
TEST(Geometry, TheAngleToASectorIsToItsNearestPart) {
  const std::pair<Vector3, float> cases[] = {{{0.2f, 0, 1}, 0}, {{0, 1, 1}, 45}, {{-1, 0, 0}, 60},
                                             {{0, 0, -1}, 150}, {{0, 1, 0}, 90}, {{}, 0}};
  for (const auto& [vector, degrees] : cases) {
    EXPECT_NEAR(M::AngleBetweenVectorAndSector(vector, {0, 2, 0}, {0, 0, 3}, 60), degrees, 1e-3f);
  }
}

TEST(Geometry, NoTwoPointsOfTwoSegmentsAreCloserThanTheClosest) {
  platform::RandomGenerator random(7);
  // A coarse grid makes parallel, overlapping, crossing and empty segments common.
  const auto corner = [&] {
    return Vector3(Vector3Int{random.Range(0, 5), random.Range(0, 2), random.Range(0, 2)});
  };
  for (int i = 0; i < 600; ++i) {
    const Vector3 startA = corner(), endA = corner(), startB = corner(), endB = corner();
    Vector3 onA, onB;
    M::ClosestPointBetweenSegments(startA, endA, startB, endB, onA, onB);
    // A point that is its own closest point on a segment lies on that segment.
    ASSERT_THAT(M::ClosestPointOnSegment(onA, startA, endA), Near(onA));
    ASSERT_THAT(M::ClosestPointOnSegment(onB, startB, endB), Near(onB));
    // 1/64 is exact in binary, so t reaches 1 without rounding and the end of A is sampled too.
    for (float t = 0; t <= 1; t += 1 / 64.0f) {
      const Vector3 sample = Lerp(startA, endA, t);
      ASSERT_LE(Distance(onA, onB), Distance(sample, M::ClosestPointOnSegment(sample, startB, endB)) + 1e-5f);
    }
  }
}

TEST(Geometry, OfEquallyClosePairsTheEndOfAIsTaken) {
  Vector3 onA, onB;
  // The segments are parallel and every facing pair is 1 apart, so only the tie rule decides.
  M::ClosestPointBetweenSegments({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, onA, onB);
  EXPECT_EQ(onA, Vector3(1, 0, 0));
  EXPECT_EQ(onB, Vector3(1, 1, 0));
}

}  // namespace
