/*
 * Checks 4x4 matrices by sending points through them: composed transforms, their inverses, and
 * both kinds of projection. Expected values are small enough to work out by hand.
 */
#include "platform/math/matrix.h"

#include "tests/support/math_matchers.h"

namespace {

using namespace platform;
using test::Near;

TEST(Matrix, ScalesThenTurnsThenMoves) {
  const Matrix4x4 m = Matrix4x4::TRS({10, 20, 30}, Quaternion::Euler(0, 0, 90), {2, 3, 4});
  // The point is scaled to (2, 3, 4), turned to (-3, 2, 4) and then moved to (7, 22, 34). A vector
  // skips the move.
  EXPECT_THAT(m.MultiplyPoint3x4(Vector3::One()), Near(Vector3(7, 22, 34)));
  EXPECT_THAT(m.MultiplyVector(Vector3::One()), Near(Vector3(-3, 2, 4)));
  EXPECT_THAT(Inverse(m).MultiplyPoint({7, 22, 34}), Near(Vector3::One()));
  EXPECT_THAT((m * Matrix4x4::Translate(Vector3::One())).Position(), Near(Vector3(7, 22, 34)));
  EXPECT_EQ(m(1, 3), 20);
  // Storage goes column by column: row 1 of column 3 is at 3 * 4 + 1 = 13.
  EXPECT_EQ(m.Data()[13], 20);
}

TEST(Matrix, AFlattenedTransformHasAZeroInverse) {
  EXPECT_EQ(Inverse(Matrix4x4::Scale({1, 0, 1})).MultiplyPoint3x4(Vector3::One()), Vector3::Zero());
}

TEST(Matrix, ProjectionsTakeTheCornersOfTheViewToThoseOfClipSpace) {
  const Matrix4x4 perspective = Matrix4x4::Perspective(90, 0.5f, 1, 10);
  // At 90 degrees the view is as high as it is deep on each side of the axis, and half as wide, so
  // the near corner at depth 1 is (-0.5, -1).
  EXPECT_THAT(perspective.MultiplyPoint({-0.5f, -1, 1}), Near(-Vector3::One()));
  EXPECT_THAT(perspective.MultiplyPoint({5, 10, 10}), Near(Vector3::One()));

  const Matrix4x4 orthographic = Matrix4x4::Orthographic(0, 4, 2, 8, 1, 10);
  EXPECT_THAT(orthographic.MultiplyPoint({0, 2, 1}), Near(-Vector3::One()));
  EXPECT_THAT(orthographic.MultiplyPoint({4, 8, 10}), Near(Vector3::One()));
}

}  // namespace
