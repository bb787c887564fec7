/*
 * Samples a cubic Bezier curve and pins its answers to odd counts, parameters and point lists.
 */
#include "framework/math/bezier_curve.h"

#include "tests/support/math_matchers.h"

namespace {

using namespace platform;
using Vandrel::BezierCurve;

TEST(BezierCurve, SamplesStopShortOfTheEndPoint) {
  // Four samples lie at t = 0, 0.25, 0.5 and 0.75; at 0.25, x is 0.140625 + 0.015625 = 0.15625.
  const BezierCurve curve({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  EXPECT_THAT(curve.GetSegments(4),
              testing::ElementsAre(Vector3(0, 0, 0), Vector3(0.15625f, 0.5625f, 0), Vector3(0.5f, 0.75f, 0),
                                   Vector3(0.84375f, 0.5625f, 0)));
  EXPECT_EQ(curve.GetSegment(7), Vector3(1, 0, 0));
  EXPECT_TRUE(curve.GetSegments(0).empty());
  EXPECT_THROW(curve.GetSegments(-1), OverflowError);
  EXPECT_THROW(BezierCurve(std::vector<Vector3>(3)).GetSegment(0), IndexError);
}

}  // namespace
