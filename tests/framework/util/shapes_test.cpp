/*
 * Checks the geometry helpers for rectangles, boxes in space, whole-number boxes and mesh
 * outlines. The tests share two constant rectangles and otherwise build their own shapes, so they
 * do not depend on each other. Many inputs are awkward on purpose: negative sizes, fractions
 * outside 0 to 1, flat boxes and buffers that are too short.
 */
#include "framework/util/boxes.h"
#include "framework/util/mesh_edges.h"
#include "framework/util/rects.h"
#include "tests/support/math_matchers.h"

namespace Vandrel {
namespace {

using testing::ElementsAre;

constexpr Rect kUnit(0, 0, 1, 1), kWide(0, 0, 10, 4);

TEST(Rects, EdgesCountForIntersectingButNotForContaining) {
  EXPECT_TRUE(C::Intersects(kUnit, {1, 0, 1, 1}));
  EXPECT_FALSE(C::Intersects(kUnit, {0, 1.1f, 1, 1}));
  // Sharing the low corner does no harm here, yet a rectangle does not encompass itself.
  EXPECT_TRUE(C::Encompasses(kWide, kUnit));
  EXPECT_FALSE(C::Encompasses(kUnit, kUnit));
}

TEST(Rects, AreCutGrownAndScaled) {
  const std::optional<Rect> none;
  // Rectangles that lie apart give a negative size: x runs from 3 back to 1, a width of -2. A
  // negative size as input is read as a span, so 4 with -6 covers -2 to 4. InnerLerp clamps its
  // fractions to 0 and 1, and Scale works about the centre, so halving a width of 10 starts at
  // 2.5.
  const std::pair<Rect, Rect> cases[] = {
      {C::GetIntersection(kUnit, {3, 0, 1, 5}), {3, 0, -2, 1}},
      {C::Encompass(kUnit, 3, -2), {0, -2, 3, 3}},
      {C::Encompass(none, Vector2(3, 4)), {3, 4, 0, 0}},
      {C::Encompass(kUnit, Rect(4, 4, -6, 1)), {-2, 0, 6, 5}},
      {*C::Encompass(none, std::optional(kWide)), kWide},
      {*C::Encompass(std::optional(kWide), none), kWide},
      {C::InnerLerp(kWide, 0.5f, -1, 2, 0.25f), {5, 0, 5, 1}},
      {C::Scale(kWide, 0.5f, 2), {2.5f, -2, 5, 8}},
      {C::Grown(kUnit, Vector2(1, 2)), {-1, -2, 3, 5}},
  };
  for (const auto& each : cases) EXPECT_EQ(each.first, each.second) << "case " << &each - cases;
  EXPECT_FALSE(C::Encompass(none, none));
}

TEST(Rects, SplitIntoCellsFromTheLowestRow) {
  EXPECT_THAT(C::Split(kWide, 2, 2),
              ElementsAre(Rect(0, 0, 5, 2), Rect(5, 0, 5, 2), Rect(0, 2, 5, 2), Rect(5, 2, 5, 2)));
  // Counts below one are treated as one.
  EXPECT_THAT(C::Split(kWide, 0, -3), ElementsAre(kWide));
  // The first index is the column, the second the row.
  EXPECT_EQ(C::Split2D(kWide, 5, 2).at(4).at(1), Rect(8, 2, 2, 2));
}

TEST(Boxes, CornersPlanesAndFractionsAgree) {
  const Bounds box({1, 0, 0}, {2, 4, 6});
  // The box runs from (0, -2, -3) to (2, 2, 3), and z changes fastest from corner to corner.
  EXPECT_EQ(C::GetCorners(box)[1], Vector3(0, -2, 3));
  EXPECT_EQ(C::BoundsFromCorners(C::GetCorners(box)), box);
  EXPECT_EQ(C::InnerInverseLerp(box, C::InnerLerp(box, 0.25f, 2, -1)), Vector3(0.25f, 1, 0));
  // A flat axis has no width to divide by and gives 0.
  EXPECT_EQ(C::InnerInverseLerp(Bounds({}, {2, 0, 2}), {5, 5, 0}, true), Vector3(1, 0, 0.5f));

  std::vector<float> toCenter;
  for (const platform::Plane& plane : C::GetPlanes(box)) toCenter.push_back(plane.SignedDistance(box.center));
  // The distances are negative because the normals point outwards; the planes come in the order x,
  // z, y, one side and then the other.
  EXPECT_THAT(toCenter, ElementsAre(-1, -3, -2, -1, -3, -2));

  Vector3 tooFew[7];
  // Seven places for eight corners: those that fit are filled before it throws.
  EXPECT_THROW(C::GetPointsNoAlloc(box, tooFew), platform::IndexError);
  EXPECT_EQ(tooFew[6], Vector3(2, 2, -3));
}

TEST(Boxes, ARayFromInsideLeavesByTheNearestFace) {
  const Bounds box({}, {6, 100, 100});
  float distance = -1;
  EXPECT_TRUE(C::IntersectRayFromInside(box, {{}, {3, 4, 0}}, distance));
  // The direction is scaled to length one, (0.6, 0.8), so the face at x 3 is reached after 3 / 0.6
  // = 5.
  EXPECT_FLOAT_EQ(distance, 5);
  EXPECT_TRUE(C::IntersectRayFromInside(box, {{-3, 0, 0}, Vector3::Right()}, distance));
  EXPECT_FLOAT_EQ(distance, 6);
  // A start on the face still counts as inside, but one beyond it fails and resets the distance to
  // 0.
  EXPECT_FALSE(C::IntersectRayFromInside(box, {{-4, 0, 0}, Vector3::Right()}, distance));
  EXPECT_EQ(distance, 0);
}

TEST(Boxes, WholeNumberBoxesGrowFromEitherCorner) {
  // The negative size makes this the box from 0 to 2. Taking in the point gives (0, -1, 0) to (5,
  // 2, 2), and one more on each side gives the corners below.
  C::BoundsInt box{{2, 2, 2}, {-2, -2, -2}};
  C::Encapsulate(box, {5, -1, 1});
  C::Expand(box, 1);
  EXPECT_EQ(C::GetCorners(box).front(), Vector3Int(-1, -2, -1));
  EXPECT_EQ(C::GetCorners(box).back(), Vector3Int(6, 3, 3));
}

TEST(MeshEdges, TheOutlineOfAQuadIsAClosedChain) {
  const int quad[] = {0, 1, 2, 2, 1, 3};
  // The edge between 1 and 2 belongs to both triangles and drops out. The third number is where
  // the edge's triangle starts in the index list.
  EXPECT_THAT(C::SortEdges(C::FindBoundary(C::GetEdges(quad))),
              ElementsAre(C::Edge(0, 1, 0), C::Edge(1, 3, 3), C::Edge(3, 2, 3), C::Edge(2, 0, 0)));
  // In a closed body each edge has two triangles, so no outline is left.
  const int tetrahedron[] = {0, 1, 2, 0, 3, 1, 1, 3, 2, 2, 3, 0};
  EXPECT_TRUE(C::SortEdges(C::FindBoundary(C::GetEdges(tetrahedron))).empty());
  // Five indices do not make whole triangles.
  EXPECT_THROW(C::GetEdges(std::span(quad, 5)), platform::IndexError);
}

}  // namespace
}  // namespace Vandrel
