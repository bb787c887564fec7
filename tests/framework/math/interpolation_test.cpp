/*
 * Pins interpolation, remapping, weighted sums, smooth damping and angle arithmetic. The main
 * distinctions are between forms that clamp and forms that extrapolate, and between angles taken
 * as plain numbers and angles taken round the circle. SmoothDamp carries its velocity from call to
 * call through a reference, so its tests step it frame by frame or look at the velocity
 * afterwards. Angles are in radians unless a function works in degrees or is passed false as its
 * last argument.
 */
#include "framework/math/interpolation.h"

#include "framework/math/angles.h"
#include "framework/math/m_extension.h"
#include "tests/support/math_matchers.h"

namespace {

using namespace Vandrel;
using test::Near;

TEST(Interpolation, OnlyTheClampedAndSmoothFormsClamp) {
  EXPECT_EQ(M::Lerp(0, 10, 1.5f), 15);
  EXPECT_EQ(M::LerpClamped(0, 10, 1.5f), 10);
  EXPECT_EQ(M::LerpSmooth(0, 10, 1.5f), 10);
  // The smooth form applies 3t² - 2t³ to t = 0.25, which is 0.1875 - 0.03125 = 0.15625.
  EXPECT_EQ(M::InverseLerpSmooth(0, 10, 2.5f), 0.15625f);
  // An empty interval divides 4 by 0 here; the safe form answers 0 instead.
  EXPECT_EQ(M::InverseLerp(3, 3, 7), M::Infinity);
  EXPECT_EQ(M::InverseLerpSafe(3, 3, 7), 0);
  EXPECT_EQ(M::Lerp(Rect(0, 0, 2, 2), Rect(10, 10, 4, 4), 1.5f), Rect(15, 15, 5, 5));
  // The sign is kept and the size is bent: 2 * (1 / 2)² = 0.5. A size above the maximum of 2 comes
  // back unchanged.
  EXPECT_EQ(M::Gamma(-1, 2, 2), -0.5f);
  EXPECT_EQ(M::Gamma(3, 2, 2), 3);
}

// These go through the extensions, so that a swapped argument on either side shows.
TEST(Interpolation, ExtensionsTakeTheValueFirst) {
  EXPECT_EQ(MExtension::Lerp(0.25f, 10, 30), 15);
  EXPECT_EQ(MExtension::LerpClamped(-1, 10, 30), 10);
  EXPECT_EQ(MExtension::InverseLerp(15, 10, 30), 0.25f);
  EXPECT_EQ(MExtension::InverseLerpClamped(50, 10, 30), 1);
  // Eerp blends by ratio: 2 * (32 / 2)^0.25 = 4.
  EXPECT_FLOAT_EQ(MExtension::Eerp(0.25f, 2, 32), 4);
  EXPECT_FLOAT_EQ(MExtension::InverseEerp(4, 2, 32), 0.25f);
}

TEST(Interpolation, RemapsEveryKindOfRange) {
  EXPECT_EQ(MExtension::Remap(20, 0, 10, 100, 200), 300);
  EXPECT_EQ(MExtension::RemapClamped(20, 0, 10, 100, 200), 200);
  // A downward target range works too: 20 is t = 2, and 200 - 2 * 100 = 0.
  EXPECT_EQ(MExtension::Remap(20, FloatRange(0, 10), FloatRange(200, 100)), 0);
  EXPECT_EQ(MExtension::RemapClamped(20, FloatRange(0, 10), FloatRange(200, 100)), 100);
  EXPECT_EQ(MExtension::Remap(Vector4(1, 1, 1, 1), {}, {1, 2, 4, 8}, {}, {8, 8, 8, 8}), Vector4(8, 4, 2, 1));
  EXPECT_EQ(MExtension::Remap(Vector2(5, 20), Rect(0, 0, 10, 10), Rect(100, 200, 20, 40)), Vector2(110, 280));
  // Bounds are given by centre and size, so the source runs from -1 to 1 and z = -1 lands on the
  // target's lower face, 5 - 3 = 2.
  EXPECT_EQ(MExtension::Remap(Vector3(1, 0, -1), Bounds({}, {2, 2, 2}), Bounds({5, 5, 5}, {2, 4, 6})),
            Vector3(6, 5, 2));
}

TEST(Interpolation, WeightedSumsIgnoreSpareWeights) {
  const Vector4 w(1, 10, 100, 1000);
  // Powers of ten as weights put each value in its own digit, so a swapped pair shows at once.
  EXPECT_EQ(M::WeightedSum(w, 1.0f, 2.0f, 3.0f, 4.0f), 4321);
  EXPECT_EQ(M::WeightedSum(Vector3(w), Vector2(1, 2), Vector2(3, 4), Vector2(5, 6)), Vector2(531, 642));
  EXPECT_EQ(M::WeightedSum(w, Vector4::One(), Vector4(1, 2, 3, 4)), Vector4(11, 21, 31, 41));
}

TEST(SmoothDamp, FollowsACriticallyDampedSpring) {
  float position = 10;
  float velocity = 0;
  for (int frame = 1; frame <= 120; ++frame) {
    position = M::SmoothDamp(position, 0, velocity, 0.5f, M::Infinity, 1 / 60.0f);
    // The spring's rate is 2 / smoothTime = 4, and its exact path from rest is 10 * (1 + s) *
    // exp(-s) with s = 4t.
    const float s = 4 * frame / 60.0f;
    EXPECT_NEAR(position, 10 * (1 + s) * std::exp(-s), 0.02f);
  }
}

TEST(SmoothDamp, KeepsToTheSpeedLimitAndStopsOnTheTarget) {
  float velocity = 0;
  float position = 0;
  for (int frame = 0; frame < 100; ++frame)
    position = M::SmoothDamp(position, 1000, velocity, 0.1f, 2, 0.01f);
  EXPECT_NEAR(velocity, 2, 0.2f);

  velocity = 500;
  // At speed 500 a step of 0.1 would shoot far past the target, so the result is held at 1 and the
  // velocity is cleared.
  EXPECT_EQ(M::SmoothDamp(0, 1, velocity, 1, M::Infinity, 0.1f), 1);
  EXPECT_EQ(velocity, 0);
}

// With a time step of 0, a velocity found by dividing distance by time would be 0 / 0, and NaN
// would spoil later frames.
TEST(SmoothDamp, APausedFrameAtTheTargetLeavesItAtRest) {
  float velocity = 0;
  EXPECT_EQ(M::SmoothDamp(5, 5, velocity, 0, M::Infinity, 0), 5);
  EXPECT_EQ(velocity, 0);
}

TEST(Angles, BetweenVectors) {
  const Vector2 right = Vector2::Right();
  EXPECT_THAT(M::SignedAngle(right, {0, -2}), Near(-M::PI_2));
  EXPECT_THAT(M::AngleFromToCW(right, {0, -2}), Near(M::PI_2));
  EXPECT_THAT(M::AngleFromToCCW(right, {0, -2}), Near(M::THREE_PI_2));
  // Equal directions give a full turn counter-clockwise, not 0.
  EXPECT_EQ(M::AngleFromToCCW(right, right), M::TWO_PI);
  EXPECT_EQ(M::AngleBetween(Vector3::One(), Vector3::Zero()), M::PI_2);
}

TEST(Angles, RadianStepsCrossZeroTheShortWay) {
  const float from = 0.2f;
  const float to = M::TWO_PI - 0.2f;
  EXPECT_THAT(M::DeltaAngle(from, to), Near(-0.4f));
  // The result is not wrapped: 0.2 - 0.75 * 0.4 = -0.1.
  EXPECT_THAT(M::LerpAngle(from, to, 0.75f), Near(-0.1f));
  EXPECT_THAT(M::InverseLerpAngle(from, to, M::TWO_PI - 0.1f), Near(0.75f));
  EXPECT_THAT(M::MoveTowardsAngle(from, to, 0.3f), Near(-0.1f));
  // The distance is 0.4, so a step of 0.5 arrives and returns the target as it was given, not its
  // copy at -0.2.
  EXPECT_EQ(M::MoveTowardsAngle(from, to, 0.5f), to);
  float velocity = 0;
  EXPECT_LT(M::SmoothDampAngle(from, to, velocity, 1, M::Infinity, 0.1f), from);
}

TEST(Angles, EachNormalisationHasItsOwnInterval) {
  EXPECT_EQ(M::ClampIn180(190), -170);
  EXPECT_EQ(M::ClampIn180(180), -180);
  EXPECT_EQ(M::ClampIn360(-90), 270);
  // Adding 360 to so small a negative number rounds to 360 as a float, which lies outside the
  // interval, so 0 is expected.
  EXPECT_EQ(M::ClampIn360(-1.5e-5f), 0);
  EXPECT_THAT(M::NormalizeAngle(M::THREE_PI_2), Near(-M::PI_2));
  EXPECT_EQ(M::NearestAngleBetween(0, -180, false), 180);
  EXPECT_EQ(M::ShortenAngleToAnother(350, 10, false), -10);
  EXPECT_EQ(M::NormalizeAngleToAnother(-30, 0, false), 330);
  EXPECT_EQ(M::InterpolateAngle(10, 350, 0.5f, false), -180);  // the long way round
}

TEST(Angles, AreBroughtIntoARangeWheneverACopyLiesThere) {
  const std::pair<int, int> ranges[] = {{0, 270}, {270, 0}, {-40, 30}, {100, 460}, {0, 500}, {50, -800}};
  for (const auto& [start, end] : ranges) {
    // The values end in 5 and the bounds in 0, so no copy falls exactly on a bound.
    for (int value = -1105; value < 1100; value += 10) {
      const float angle = M::NormalizeAngleToRange(value, start, end, false);
      const int low = std::min(start, end);
      const int high = std::max(start, end);
      // The first term is the lowest copy not below the range, so if it is above the end, no copy
      // fits. For -1105 and 0..270 it is 335, so there is none.
      const bool hasCopy = low + M::Mod(value - low, 360) <= high;
      ASSERT_EQ(std::fmod(angle - value, 360), 0);
      ASSERT_EQ(angle >= low && angle <= high, hasCopy) << value << " into " << start << ".." << end;
    }
  }
  EXPECT_EQ(M::NormalizeAngleToRange(370, 0, 270, false), 10);
  // 40 would fit as well, but an angle already inside the range is left alone.
  EXPECT_EQ(M::NormalizeAngleToRange(400, 0, 500, false), 400);
  EXPECT_EQ(M::NormalizeAngleToRange(340, 0, 90, false), -20);
}

}  // namespace
