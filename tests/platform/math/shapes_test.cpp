/*
 * Checks containment, overlap and ray hits for rectangles, boxes and planes, mostly where shapes
 * just touch. Rectangles leave out their far edges, while boxes include their faces.
 */
#include "platform/math/bounds.h"
#include "platform/math/ray.h"
#include "platform/math/rect.h"
#include "tests/support/math_matchers.h"

namespace {

using namespace platform;

TEST(Rect, NeighboursShareNoPoint) {
  const Rect left(0, 0, 2, 2);
  const Rect right(2, 0, 2, 2);
  EXPECT_FALSE(left.Contains({2, 1}));
  EXPECT_TRUE(right.Contains({2, 1}));
  EXPECT_FALSE(left.Overlaps(right));
  // The other rectangle spans 1 to 6 in x and -1 to 1 in y, so a unit square is shared.
  EXPECT_EQ(Intersection(left, {1, -1, 5, 2}), Rect(1, 0, 1, 1));
  EXPECT_EQ(Intersection(left, {5, 5, 1, 1}).Size(), Vector2::Zero());
}

TEST(Bounds, GrowsToHoldWhatItIsGivenFacesIncluded) {
  Bounds box(Vector3::Zero(), {2, 2, 2});
  const Bounds other({5, 0, 0}, {2, 2, 2});
  EXPECT_FALSE(box.Intersects(other));
  box.Encapsulate(Vector3(4, -3, 0));
  EXPECT_EQ(box, Bounds::FromMinMax({-1, -3, -1}, {4, 1, 1}));
  EXPECT_TRUE(box.Contains({4, -3, 0}));
  EXPECT_FALSE(box.Contains({4, -3, 1.1f}));
  // The other box begins at x = 4, exactly where this one now ends, and sharing a face counts.
  EXPECT_TRUE(box.Intersects(other));
}

TEST(Plane, IsMetOnlyAheadOfARay) {
  const Plane plane({0, 3, 0}, {7, 1, 7});
  // The plane lies at y = 1. The ray falls 4 for each 5 units of travel, so the drop from 5 to 1
  // takes a distance of 5.
  EXPECT_FLOAT_EQ(plane.Raycast({{0, 5, 0}, {3, -4, 0}}).value(), 5);
  EXPECT_EQ(plane.Raycast({{0, -1, 0}, Vector3::Up()}), 2.0f);
  EXPECT_FALSE(plane.Raycast({{0, 5, 0}, Vector3::Up()}));
  EXPECT_FALSE(plane.Raycast({{0, 0, 0}, Vector3::Right()}));
}

}  // namespace
