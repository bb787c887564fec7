/*
 * Checks scalar and vector arithmetic where wrapping, rounding or a missing direction matters:
 * angles across a full turn, floats beyond the range of int, vectors too short to point anywhere,
 * and steps that stop at their goal. Fixed numbers are compared exactly or within a tolerance, and
 * the Slerp test adds 200 pairs from a generator with a fixed seed, so a failure repeats.
 */
#include "platform/math/vector.h"

#include <climits>

#include "platform/math/random.h"
#include "tests/support/math_matchers.h"

namespace {

using namespace platform;
using test::Near;

TEST(Scalar, AnglesTakeTheShorterWay) {
  EXPECT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_EQ(DeltaAngle(10, 350), -20);
  // 900 is two and a half turns, which leaves half a turn; both ways are equally long, and the
  // positive one is given.
  EXPECT_EQ(DeltaAngle(0, 900), 180);
  EXPECT_EQ(LerpAngle(350, 10, 0.25f), 355);
}

TEST(Scalar, ConversionsToIntAreDefinedForEveryFloat) {
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(-3.5f), -4);
  EXPECT_EQ(FloorToInt(-1e30f), INT_MIN);
  EXPECT_EQ(CeilToInt(INFINITY), INT_MAX);
  EXPECT_EQ(RoundToInt(NAN), 0);
}

TEST(Vector, IndexingIsChecked) {
  Vector4 v(1, 2, 3, 4);
  v[2] = 9;
  EXPECT_EQ(v, Vector4(1, 2, 9, 4));
  EXPECT_EQ(v[3], 4);
  EXPECT_THROW(v[4], IndexError);
  EXPECT_THROW(Vector2()[2], IndexError);
  EXPECT_THROW(Vector3Int()[-1], IndexError);
}

TEST(Vector, WhatHasNoDirectionGivesZeroNotNan) {
  EXPECT_EQ(Vector3(9e-6f, 0, 0).Normalized(), Vector3::Zero());
  EXPECT_EQ(Vector3(2e-5f, 0, 0).Normalized(), Vector3::Right());
  EXPECT_EQ(Angle(Vector3::Zero(), -Vector3::One()), 0);
  EXPECT_EQ(Project(Vector3::One(), Vector3::Zero()), Vector3::Zero());
  EXPECT_EQ(MoveTowards(Vector3::One(), Vector3::One(), -1), Vector3::One());
}

TEST(Vector, StepsAndLengthsStopAtTheirLimit) {
  EXPECT_THAT(MoveTowards(Vector2(1, 1), Vector2(4, 5), 2.5f), Near(Vector2(2.5f, 3)));
  EXPECT_EQ(MoveTowards(Vector2(1, 1), Vector2(4, 5), 6), Vector2(4, 5));
  EXPECT_THAT(ClampMagnitude(Vector3(0, 6, 8), 5), Near(Vector3(0, 3, 4)));
  EXPECT_EQ(ClampMagnitude(Vector3(0, 6, 8), 11), Vector3(0, 6, 8));
}

TEST(Vector, AnglesAreSignedAndPreciseWhenSmall) {
  EXPECT_FLOAT_EQ(SignedAngle(Vector2::Right(), Vector2::Down()), -90);
  EXPECT_FLOAT_EQ(SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90);
  // The cosine of so small an angle rounds to 1 in a float, so an arc cosine would give 0 here.
  EXPECT_FLOAT_EQ(Angle(Vector3::Right(), Vector3(1, 1e-5f, 0)), 1e-5f * kRadToDeg);
}

TEST(Vector, SlerpTurnsSteadilyWhileTheLengthChangesLinearly) {
  RandomGenerator random(1);
  for (int i = 0; i < 200; ++i) {
    const Vector3 a = random.OnUnitSphere() * 2;
    // In every tenth pair b points away from a, where no single plane of turning exists. It is 6
    // long either way, so a quarter of the way from 2 the length is 3.
    const Vector3 b = i % 10 == 0 ? a * -3 : random.OnUnitSphere() * 6;
    const Vector3 between = Slerp(a, b, 0.25f);
    EXPECT_NEAR(between.Magnitude(), 3, 1e-4f);
    EXPECT_NEAR(Angle(a, between), Angle(a, b) * 0.25f, 1e-2f);
    EXPECT_NEAR(Angle(between, b), Angle(a, b) * 0.75f, 1e-2f);
  }
  EXPECT_THAT(SlerpUnclamped(Vector3::Right(), Vector3::Up(), 2), Near(Vector3::Left()));
}

TEST(Vector, RotateTowardsLimitsTheTurnAndTheLengthSeparately) {
  const Vector3 target(0, 5, 0);
  // The turn stops at 30 degrees and the length at 1 + 1, so the result is 2 * (cos 30, sin 30).
  EXPECT_THAT(RotateTowards(Vector3::Right(), target, kPi / 6, 1), Near(Vector3(std::sqrt(3.0f), 1, 0)));
  EXPECT_THAT(RotateTowards(Vector3::Right(), target, 3, 0), Near(Vector3::Up()));
  // A negative turn leads away from the target and ends at its opposite.
  EXPECT_THAT(RotateTowards(Vector3::Right(), target, -3, 0), Near(Vector3::Down()));
}

}  // namespace
