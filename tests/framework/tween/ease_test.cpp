/*
 * Pins the easing curves to known values and checks how the interpolators apply them to numbers,
 * colours, rectangles and rotations. A curve can be reached in two ways: an Interpolator setting
 * maps progress to a fraction, while Interpolator::Get returns a delegate that takes start, end
 * and progress. The typed interpolators receive such a delegate and refuse an empty one. The angle
 * helpers at the end supply the destinations that rotations head for.
 */
#include "framework/tween/ease.h"

#include <gmock/gmock.h>

#include <functional>

#include "framework/tween/interpolators.h"
#include "platform/core/error.h"

namespace Vandrel {
namespace {

using namespace platform;

TEST(Ease, CurvesPassThroughTheirKnownPoints) {
  struct Row {
    Ease ease;
    float at30, at80;  // Progress 0.3 and 0.8, at the default strength.
  };
  // The values can be recomputed by hand: InOutCubic gives 4 * 0.3^3 = 0.108 in its first half and
  // 1 - 4 * 0.2^3 = 0.968 in its second.
  const Row rows[] = {
      {Ease::Linear, 0.3000f, 0.8000f},
      {Ease::InSine, 0.1090f, 0.6910f},
      {Ease::OutSine, 0.4540f, 0.9511f},
      {Ease::InOutSine, 0.2061f, 0.9045f},
      {Ease::InQuad, 0.0900f, 0.6400f},
      {Ease::OutQuad, 0.5100f, 0.9600f},
      {Ease::InOutQuad, 0.1800f, 0.9200f},
      {Ease::InCubic, 0.0270f, 0.5120f},
      {Ease::OutCubic, 0.6570f, 0.9920f},
      {Ease::InOutCubic, 0.1080f, 0.9680f},
      {Ease::InQuart, 0.0081f, 0.4096f},
      {Ease::OutQuart, 0.7599f, 0.9984f},
      {Ease::InOutQuart, 0.0648f, 0.9872f},
      {Ease::InQuint, 0.0024f, 0.3277f},
      {Ease::OutQuint, 0.8319f, 0.9997f},
      {Ease::InOutQuint, 0.0389f, 0.9949f},
      {Ease::InExpo, 0.0078f, 0.2500f},
      {Ease::OutExpo, 0.8750f, 0.9961f},
      {Ease::InOutExpo, 0.0312f, 0.9922f},
      {Ease::InCirc, 0.0461f, 0.4000f},
      {Ease::OutCirc, 0.7141f, 0.9798f},
      {Ease::InOutCirc, 0.1000f, 0.9583f},
      {Ease::InBack, -0.0802f, 0.2942f},
      {Ease::OutBack, 0.9071f, 1.0465f},
      {Ease::InOutBack, -0.0788f, 1.0926f},
      {Ease::InElastic, -0.0000f, -0.2500f},
      {Ease::OutElastic, 1.0000f, 0.9961f},
      {Ease::InOutElastic, 0.0312f, 1.0078f},
      {Ease::InBounce, 0.0694f, 0.6975f},
      {Ease::OutBounce, 0.6806f, 0.9400f},
      {Ease::InOutBounce, 0.0450f, 0.8862f},
      {Ease::Accelerate, 0.0900f, 0.6400f},
      {Ease::Decelerate, 0.5100f, 0.9600f},
      {Ease::AccelerateDecelerate, 0.2160f, 0.8960f},
      {Ease::Anticipate, -0.0990f, 0.2560f},
      {Ease::Overshoot, 0.9510f, 1.0560f},
      {Ease::AnticipateOvershoot, -0.0486f, 1.1264f},
      {Ease::Bounce, 0.6806f, 0.9400f},
      {Ease::Parabolic, 0.8400f, 0.6400f},
      {Ease::Sine, 0.6545f, 0.3455f},
  };
  for (const auto& [ease, at30, at80] : rows) {
    SCOPED_TRACE(static_cast<int>(ease));
    const Interpolator setting{ease};
    EXPECT_NEAR(setting[0], 0, 1e-6);
    EXPECT_NEAR(setting[0.3f], at30, 1e-4);
    EXPECT_NEAR(setting[0.8f], at80, 1e-4);
    // Parabolic and Sine return to 0 at the end. The comparison relies on their standing after the
    // other curves in the enum, so a new curve that ends at 1 must be declared before Parabolic.
    EXPECT_NEAR(setting[1], ease < Ease::Parabolic ? 1 : 0, 1e-6);
    // A descending range checks that the delegate scales by end minus start. The range of 2 also
    // doubles the rounding error, hence the wider tolerance.
    EXPECT_NEAR(Interpolator::Get(ease)(10, 8, 0.3f), 10 - 2 * at30, 2e-4);
  }
}

TEST(Ease, StrengthShapesTheCurveThroughTheSetting) {
  // Accelerate squares the progress at its default strength, which would give 0.36 at 0.6; the
  // higher strength lowers that to 0.2448.
  const std::pair<Ease, float> atStrength90[] = {
      {Ease::Accelerate, 0.2448f},  {Ease::Decelerate, 0.9168f}, {Ease::AccelerateDecelerate, 0.6756f},
      {Ease::Anticipate, -0.1872f}, {Ease::Overshoot, 1.2048f},  {Ease::AnticipateOvershoot, 0.8761f},
      {Ease::Bounce, 0.9241f},
  };
  for (const auto& [ease, at60] : atStrength90) EXPECT_NEAR((Interpolator{ease, 0.9f}[0.6f]), at60, 1e-4);
  // Called without a strength, Bounce must follow OutBounce along the whole curve and not just at
  // the two points in the table.
  for (float t = 0; t < 1; t += 0.01f) EXPECT_NEAR(Interpolator::Bounce(t), Interpolator::OutBounce(t), 1e-5);
}

TEST(Ease, CustomCurvesAndUnknownValues) {
  const AnimationCurve curve{{{0, 0, 0, 2}, {1, 1, 0, 0}}};  // (2 - t) t
  EXPECT_FLOAT_EQ((Interpolator{Ease::CustomCurve, 0, curve}[0.5f]), 0.75f);
  // Progress 7 lies past the last key. The curve holds its final value of 1 there, whereas the
  // formula would give -35.
  EXPECT_FLOAT_EQ(Interpolator::Get(curve)(0, 4, 7), 4);
  // A delegate requested for a custom curve without a curve, or for an unknown value, falls back
  // to linear: 4 * 0.25 = 1. The setting's index operator throws in the same two situations.
  EXPECT_FLOAT_EQ(Interpolator::Get(Ease::CustomCurve)(0, 4, 0.25f), 1);
  EXPECT_FLOAT_EQ(Interpolator::Get(Ease{40})(0, 4, 0.25f), 1);
  EXPECT_THROW(Interpolator{Ease::CustomCurve}[0], NullReferenceError);
  EXPECT_THROW(Interpolator{Ease{40}}[0], IndexError);
}

TEST(Interpolators, EachTypeBlendsInItsOwnWay) {
  const EaseDelegate linear = Interpolator::Get(Ease::Linear);
  // The blend gives -9.9, and the conversion drops the fraction towards zero; rounding down would
  // give -10.
  EXPECT_EQ(IntInterpolator::Instance.Evaluate(0, -10, 0.99f, linear), -9);
  EXPECT_EQ(RectInterpolator::Instance.Evaluate({0, 2, 4, 6}, {2, 6, 10, 14}, 0.5f, linear),
            Rect(1, 4, 7, 10));
  EXPECT_EQ(ColorInterpolator::Instance.Evaluate({}, {2, 4, 6, 8}, 0.5f, linear), Color(1, 2, 3, 4));

  const auto& rotations = QuaternionInterpolator::Instance;
  const Quaternion from = Quaternion::Euler(30, 0, 0), to = Quaternion::Euler(0, 90, 0);
  // OutElastic has already run past 1 at this progress, but the rotation stops at its destination
  // instead of overshooting.
  EXPECT_NEAR(Angle(rotations.Evaluate(from, to, 0.2f, Interpolator::Get(Ease::OutElastic)), to), 0, 0.1);
  // Subtract takes the start first and returns the turn that Add needs to reach the end.
  EXPECT_NEAR(Angle(rotations.Add(from, rotations.Subtract(from, to)), to), 0, 0.1);

  const Vector3 a(350, 0, 0), b(10, -180, 180);
  // Fast rewrites the destination relative to the start: 10 becomes 370, 20 degrees ahead of 350,
  // and -180 becomes 180, as exactly half a turn goes upwards. Beyond360 keeps the destination as
  // written.
  EXPECT_EQ(Vector3RotationInterpolator(RotationMode::Fast).Evaluate(a, b, 1, linear),
            Vector3(370, 180, 180));
  EXPECT_EQ(Vector3RotationInterpolator(RotationMode::Beyond360).Evaluate(a, b, 1, linear), b);
  EXPECT_THROW(FloatInterpolator::Instance.Evaluate(0, 1, 0, {}), ArgumentNullError);
}

TEST(Interpolators, AnyOtherFunctionIsCalledForEachComponent) {
  // This function is not a blend, which shows how it is called. With both components it gives 1 *
  // 4 * 0.5 = 2 for x; one call with 0 and 1 to obtain a shared fraction would give 0 and leave
  // the start value.
  const EaseDelegate product = [](float a, float b, float t) { return a * b * t; };
  EXPECT_EQ(Vector3Interpolator::Instance.Evaluate({1, 2, 3}, {4, 5, 6}, 0.5f, product), Vector3(2, 5, 9));
  EXPECT_EQ(IntInterpolator::Instance.Evaluate(3, 4, 0.5f, product), 6);
  // Empty functions are null delegates.
  float (*const none)(float, float, float) = nullptr;
  const std::function<float(float, float, float)> empty;
  // An empty function pointer and an empty std::function must both turn into a delegate that tests
  // false. Wrapped as a callable instead, they would fail at the call with a different error.
  for (const EaseDelegate& null : {EaseDelegate(none), EaseDelegate(empty)}) {
    EXPECT_FALSE(null);
    EXPECT_THAT([&] { FloatInterpolator::Instance.Evaluate(0, 1, 0, null); },
                testing::ThrowsMessage<ArgumentNullError>(
                    testing::HasSubstr("Tried to Evaluate with a null EaseDelegate on FloatInterpolator")));
  }
}

TEST(AngleUtils, DestinationsStayWithinHalfATurnOfTheOrigin) {
  // Adding 360 to -1e-6 rounds to exactly 360 in a float, so that result has to be brought back to
  // 0 as well.
  EXPECT_EQ(AngleUtils::Clamp360({360, -10, -1e-6f}), Vector3(0, 350, 0));
  EXPECT_EQ(AngleUtils::GetDestinationAngle(370, 10, RotationMode::Fast), 370);
  // Going from 30 to 300 would be +270, more than half a turn, so the equivalent -90 is used and
  // ends at -60.
  EXPECT_EQ(AngleUtils::GetDestinationAngle(30, 300, RotationMode::Fast), -60);
  EXPECT_EQ(AngleUtils::GetDestinationAngle(30, 300, RotationMode::Beyond360), 300);
}

}  // namespace
}  // namespace Vandrel
