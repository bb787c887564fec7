/*
 * Checks the numeric helpers: scalars, vectors, angles, smoothing over time and the text form of
 * vectors. Most tests are pure calls with values chosen to land on ties, limits, zero divisors or
 * negative input. The smoothing tests use the world fixture, and the test of chance seeds the
 * random generator first so that its counts repeat. Results that pass through trigonometry or
 * several steps are compared with a tolerance.
 */
#include <limits>

#include "framework/util/angles.h"
#include "framework/util/scalars.h"
#include "framework/util/smoothing.h"
#include "framework/util/vector_text.h"
#include "framework/util/vectors.h"
#include "tests/support/math_matchers.h"
#include "tests/support/world_test.h"

namespace Vandrel {
namespace {

using test::Near;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(Scalars, SnapWrapAndRound) {
  // Both arrays lie evenly around the value asked for. Such a tie goes to the number farther from
  // zero, or with the flag set to the nearer one.
  const float pair[] = {4, 6}, negatives[] = {-6, -4};
  // Three snap positions on 0 to 10 lie at 0, 5 and 10. Ties go to the even step: 2.5 is half a
  // step and becomes 0, 7.5 is one and a half and becomes 10. Repeat stays positive, so -7 becomes
  // -7 + 9 = 2, and a length of 0 gives 0. ClampAngle takes off a single turn before clamping: 800
  // becomes 440, then 360. Rounding to 1000 decimals must return the value without overflowing.
  const std::pair<float, float> cases[] = {
      {C::StepSnap(0, 10, 2.5f, 3), 0},
      {C::StepSnap(0, 10, 2.6f, 3), 5},
      {C::StepSnap(0, 10, 7.5f, 3), 10},
      {C::StepSnap(0, 10, 12, 3), 10},
      {C::InverseLerpUnclamped(2, 4, 8), 3},
      {C::InverseLerpUnclamped(2, 2, 1), -kInfinity},
      {C::Repeat(-7, 3), 2},
      {C::Repeat(-6, 3), 0},
      {C::Repeat(7, 0), 0},
      {C::PingPong(2.5f, 2), 1.5f},
      {C::PingPong(4, 2), 0},
      {C::PingPong(-3, 2), 1},
      {C::GetNormalizedBellHeight(8, 0.25f), 6},
      {C::Clamp(9, 0, 1, true, false), 9},
      {C::Clamp(9, 0, 1, false, true), 1},
      {C::Approach(5, 0, 2), 3},
      {C::Approach(0, 1, 2), 1},
      {C::ClampAngle(-400, -360, 360), -40},
      {C::ClampAngle(800, -360, 360), 360},
      {C::RoundToNearestHalf(-1.99f), -1.5f},
      {C::RoundToDecimal(1.234f, 2), 1.23f},
      {C::RoundToDecimal(2.5f, 0), 2},
      {C::RoundToDecimal(3e38f, 1000), 3e38f},
      {C::RoundToClosest(5, pair), 6},
      {C::RoundToClosest(5, pair, true), 4},
      {C::RoundToClosest(-5, negatives), -6},
      {C::RoundToClosest(5, {}), 0},
  };
  // The pointer difference is the index of the failing case.
  for (const auto& each : cases) EXPECT_FLOAT_EQ(each.first, each.second) << "case " << &each - cases;
}

TEST(Scalars, TheIdealCountIsTheDefaultAsFarAsItFits) {
  // Sizes from 10 to 25 allow 100 / 25 = 4 up to 100 / 10 = 10 pieces. A wish for 2 is raised to 4
  // and one for 20 cut to 10; the result is true only if the wish was kept.
  for (const auto& [wanted, expected] : {std::pair{2, 4}, {5, 5}, {20, 10}}) {
    int count = 0;
    float size = 0;
    EXPECT_EQ(C::CalculateIdealCount(100, 10, 25, wanted, count, size), wanted == expected);
    EXPECT_EQ(count, expected);
    EXPECT_FLOAT_EQ(size * count, 100);
  }
}

TEST(Scalars, AChanceComesTrueThatManyTimesInAHundred) {
  platform::Random::Seed(1);
  // Each percent stands for 200 hits in 20,000 draws. The standard deviation at 1 or 99 percent is
  // about 14, so 60 leaves ample room, while 0 and 100 must be exact.
  for (const auto& [percent, tolerance] : {std::pair{0, 0}, {1, 60}, {99, 60}, {100, 0}}) {
    int hits = 0;
    for (int i = 0; i < 20'000; ++i) hits += C::Chance(percent);
    EXPECT_NEAR(hits, percent * 200, tolerance);
  }
}

TEST(Vectors, WorkComponentByComponent) {
  // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2.
  EXPECT_EQ(C::Rounded(Vector3(0.5f, 1.5f, -0.5f)), Vector3Int(0, 2, 0));
  EXPECT_EQ(C::Floored(Vector2(-0.5f, 1.9f)), Vector2Int(-1, 1));
  EXPECT_EQ(C::Ceiled(Vector2(-0.5f, 1.1f)), Vector2Int(0, 2));
  // The product is (2, 8, 24), and dividing its z by zero gives infinity instead of an error.
  EXPECT_EQ(C::Divide(C::Multiply(Vector3(1, 2, 3), 2, 4, 8), Vector3(1, 2, 0)), Vector3(2, 4, kInfinity));
  EXPECT_THAT(C::Scale(Matrix4x4::TRS({7, 8, 9}, Quaternion::Euler(10, 20, 30), {1, 2, 3})),
              Near(Vector3(1, 2, 3)));
  // Equal limits pin the random result.
  EXPECT_EQ(C::RandomVector3({1, 2, 3}, {1, 2, 3}), Vector3(1, 2, 3));
  // The point lies beyond the end at x 2, so the distance is that to the end, from 3 and 4, and
  // not the 4 to the endless line.
  EXPECT_FLOAT_EQ(C::DistanceBetweenPointAndLine({5, 4, 0}, {0, 0, 0}, {2, 0, 0}), 5);
}

TEST(Angles, TurnTheWayTheySay) {
  EXPECT_THAT(C::RotateVector2({2, 1}, 90), Near(Vector2(-1, 2)));
  EXPECT_THAT(C::GetAngleDeg(C::CreateVector2AngleDeg(-120)), Near(-120.0f));
  // With a single angle the result is flat and z becomes 0; with three angles z keeps its 5.
  EXPECT_THAT(C::RotatePointAroundPivot({2, 1, 5}, {1, 1, 1}, 90), Near(Vector3(1, 2, 0)));
  EXPECT_THAT(C::RotatePointAroundPivot({2, 1, 5}, {1, 1, 1}, Vector3(0, 0, 90)), Near(Vector3(1, 2, 5)));
  // The two angles add up to 90 degrees, counted from forward in space but from the right in the
  // plane.
  EXPECT_THAT(C::DirectionFromAngle(30, 60), Near(Vector3::Right()));
  EXPECT_THAT(C::DirectionFromAngle2D(30, 60), Near(Vector3::Up()));
  // Counted clockwise from the first vector to the second, so a quarter turn to the left is 270.
  EXPECT_THAT(C::AngleBetween({1, 0}, {0, 1}), Near(270.0f));
  EXPECT_THAT(C::AngleBetween({1, 0}, {0, -1}), Near(90.0f));
  EXPECT_EQ(C::AngleBetween({}, {0, 1}), 0);
}

using SmoothingTest = test::WorldTest;

TEST_F(SmoothingTest, CoversTheSameWayAtAnyFrameRate) {
  // The fraction applies per sixtieth of a second. Two of them leave 8 * 0.5 * 0.5 = 2 of the way,
  // hence 6, however the time is split.
  EXPECT_THAT(C::Lerp(0.0f, 8.0f, 0.5f, 2 / 60.0f), Near(6.0f));
  EXPECT_THAT(C::Lerp(C::Lerp(0.0f, 8.0f, 0.5f, 0.5f / 60), 8.0f, 0.5f, 1.5f / 60), Near(6.0f));
  EXPECT_EQ(C::Lerp(Vector2(1, 2), Vector2(3, 4), 1, 0), Vector2(1, 2));
  EXPECT_EQ(C::Lerp(Color::Red(), Color::Blue(), 1, 0.01f), Color::Blue());
  EXPECT_THAT(C::Lerp(Quaternion(), Quaternion::Euler(0, 80, 0), 0.5f, 1 / 60.0f),
              Near(Quaternion::Euler(0, 40, 0)));
  using platform::Color32;
  // Halfway is 127.5 in both directions, and the fraction is cut off.
  EXPECT_EQ(C::Lerp(Color32(0, 255, 9), Color32(255, 0, 9), 0.5f, 1 / 60.0f), Color32(127, 127, 9));
}

TEST_F(SmoothingTest, ASpringSettlesAndOvershootsOnlyWhenUnderdamped) {
  Step();
  for (const float damping : {0.3f, 1.0f}) {
    Vector3 value, velocity;
    float peak = 0;
    for (int i = 0; i < 600; ++i) {
      C::Spring(value, Vector3(1, 2, 3), velocity, damping, 2, 1, 0.01f);
      peak = std::max(peak, value.x);
    }
    EXPECT_THAT(value, Near(Vector3(1, 2, 3)));
    // The margin of 0.001 keeps rounding from counting as overshoot; a damping of 1 must stay
    // below it.
    EXPECT_EQ(peak > 1.001f, damping < 1);
  }
}

TEST(VectorText, NamesTheKindAndFormatsEachComponent) {
  EXPECT_EQ(C::ParseToString(Vector2(1.5f, 2)), R"({"$v2":"1.5:2.0"})");
  EXPECT_EQ(C::ParseToString(Vector2(1.25f, 2), ""), R"({"$v2":"1.25:2"})");
  EXPECT_EQ(C::ParseToString(Vector2Int(1, 2)), R"({"$v2Int":"1:2"})");
  // By default the three whole numbers are written with a decimal, unlike the two above.
  EXPECT_EQ(C::ParseToString(Vector3Int(1, 2, 3)), R"({"$v3Int":"1.0:2.0:3.0"})");
  EXPECT_EQ(C::ParseToString(Vector4(1, 2, 3, 4), "F0", "{3}|{0}"), R"({"$v4":"4|1"})");
  // The signs are given as decimal sign first, then group sign.
  EXPECT_EQ(C::ParseToString(Vector3(1234.5f, -2, 0), NumberSigns{",", "."}, "N1"),
            R"({"$v3":"1.234,5:-2,0:0,0"})");
}

}  // namespace
}  // namespace Vandrel
