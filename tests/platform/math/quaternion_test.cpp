/*
 * Pins down the rotation conventions, then checks that conversions between quaternions, Euler
 * angles, axis and angle, and directions agree with each other. Random rotations come from a fixed
 * seed, so a failure repeats. The later tests cover directions with no unique answer and blending
 * across the 0 degree mark.
 */
#include "platform/math/quaternion.h"

#include "platform/math/random.h"
#include "tests/support/math_matchers.h"

namespace {

using namespace platform;
using test::Near;

TEST(Quaternion, EulerAnglesAreLeftHandedAndAppliedZXY) {
  EXPECT_THAT(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Near(Vector3::Down()));
  EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Near(Vector3::Right()));
  EXPECT_THAT(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Near(Vector3::Up()));

  const Vector3 v(1, 2, 3);
  const Vector3 stepwise =
      Quaternion::Euler(0, 50, 0) * (Quaternion::Euler(20, 0, 0) * (Quaternion::Euler(0, 0, 70) * v));
  EXPECT_THAT(Quaternion::Euler(20, 50, 70) * v, Near(stepwise));
}

TEST(Quaternion, EulerAnglesReadBackWithinOneTurn) {
  const struct {
    Vector3 given, read;
  } cases[] = {
      {{20, 50, 70}, {20, 50, 70}}, {{-20, -50, -70}, {340, 310, 290}}, {{0, 360, 720}, {0, 0, 0}},
      {{30, 200, 0}, {30, 200, 0}}, {{90, 40, 10}, {90, 30, 0}},        {{-90, 40, 10}, {270, 50, 0}},
  };
  for (const auto& [given, read] : cases)
    EXPECT_THAT(Quaternion::Euler(given).EulerAngles(), Near(read, 1e-3f));
}

TEST(Quaternion, EveryDescriptionOfARotationLeadsBackToIt) {
  RandomGenerator random(2);
  for (int i = 0; i < 300; ++i) {
    const Quaternion q = random.Rotation();
    float degrees = 0;
    Vector3 axis;
    q.ToAngleAxis(degrees, axis);
    // The axis is made three times too long on purpose, as its length must not matter.
    EXPECT_THAT(Quaternion::AngleAxis(degrees, axis * 3), Near(q));
    EXPECT_THAT(Quaternion::Euler(q.EulerAngles()), Near(q));
    // The forward vector is not of unit length and the up vector leans towards it, yet the same
    // rotation must come out.
    EXPECT_THAT(Quaternion::LookRotation(q * Vector3(0, 0, 2), q * Vector3(0, 1, 1)), Near(q));
    EXPECT_THAT(q * Inverse(q), Near(Quaternion::Identity()));
  }
}

TEST(Quaternion, DirectionsInLineStillGiveARotation) {
  // Down is opposite to up, so there is no single axis to turn about, and a forward equal to up
  // leaves the roll open. The results are checked by where they send a vector, not by their
  // components.
  for (const Vector3 to : {Vector3::Up(), Vector3::Down(), Vector3::Back(), Vector3(1, 2, 3).Normalized()}) {
    EXPECT_THAT(Quaternion::FromToRotation(Vector3::Up(), to) * Vector3::Up(), Near(to));
    EXPECT_THAT(Quaternion::LookRotation(to, to) * Vector3::Forward(), Near(to));
  }
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
  EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
}

TEST(Quaternion, BlendsTakeTheShorterWay) {
  const auto yaw = [](float degrees) { return Quaternion::Euler(0, degrees, 0); };
  // From 340 to 60 is 80 degrees through 0, not 280 the other way.
  EXPECT_NEAR(Angle(yaw(340), yaw(60)), 80, 1e-3f);
  EXPECT_THAT(Slerp(yaw(340), yaw(60), 0.25f), Near(yaw(0)));
  // Slerp stops at the end, while the unclamped one goes on: 340 + 2 * 80 = 500, which is 140.
  EXPECT_THAT(Slerp(yaw(340), yaw(60), 2), Near(yaw(60)));
  EXPECT_THAT(SlerpUnclamped(yaw(340), yaw(60), 2), Near(yaw(140)));
  EXPECT_THAT(Lerp(yaw(340), yaw(60), 0.5f), Near(yaw(20)));
  EXPECT_THAT(RotateTowards(yaw(340), yaw(60), 30), Near(yaw(10)));
  // A step longer than the remaining 80 degrees must land on the target exactly.
  EXPECT_EQ(RotateTowards(yaw(340), yaw(60), 100), yaw(60));
}

}  // namespace
