/*
 * Pins the conventions of the math extensions: units, turning senses, clamping and the answers for
 * degenerate input. Vectors come first, then rectangles, the text table and quaternions. Most
 * expectations are worked out by hand, while the quaternion turns are compared with the engine's
 * own AngleAxis. Several functions take flags or an enum that change the unit, sense or space, so
 * the arguments matter as much as the function name.
 */
#include "framework/math/m_extension.h"
#include "tests/support/math_matchers.h"

namespace {

using namespace Vandrel;
using platform::ArgumentError;
using platform::ArgumentOutOfRangeError;
using test::Near;
using testing::Property;
using testing::Throws;

TEST(VectorExtensions, AnglesAreDegreesAndDifferBetween2DAnd3D) {
  const Vector2 a(2, 0), b(-1, -1);
  EXPECT_THAT(MExtension::AngleBetween(a, b), Near(135.0f));
  EXPECT_THAT(MExtension::AngleBetween(Vector3(a), Vector3(b)), Near(135.0f));
  // AngleAgainst measures to the reversed second vector, so 135 degrees becomes 180 - 135 = 45.
  EXPECT_THAT(MExtension::AngleAgainst(a, b), Near(45.0f));
  EXPECT_THAT(MExtension::AngleAgainst(Vector3(a), Vector3(b)), Near(45.0f));
  EXPECT_THAT(MExtension::AngleOff(b, a), Near(-135.0f));
  EXPECT_EQ(MExtension::AngleBetween(a, -a), 180);
  EXPECT_EQ(MExtension::AngleAgainst(a, Vector2::Up()), 90);
  EXPECT_EQ(MExtension::CosBetween(a, -a), 1);
  EXPECT_EQ(MExtension::CosBetween(Vector3(a), Vector3(-a)), -1);

  // A zero vector has no direction: the 2D forms answer NaN and the 3D forms 0. For AngleOff a
  // length of 0.009 is already too short.
  EXPECT_TRUE(std::isnan(MExtension::AngleBetween(a, Vector2())));
  EXPECT_TRUE(std::isnan(MExtension::AngleOff(a, {0.009f, 0})));
  EXPECT_EQ(MExtension::AngleBetween(Vector3(a), Vector3()), 0);
  EXPECT_EQ(MExtension::CosBetween(Vector3(a), Vector3()), 0);
}

TEST(VectorExtensions, TurnsAboutAnAxisHaveTheirOwnSenses) {
  const Vector3 forward = Vector3::Forward(), up = Vector3::Up();
  // The plain call turns forward to the left; with both flags set the angle is in radians and the
  // turn goes right.
  EXPECT_THAT(MExtension::RotateAroundAxis(forward, 90, up), Near(Vector3::Left()));
  EXPECT_THAT(MExtension::RotateAroundAxis(forward, M::PI_2, up, true, true), Near(Vector3::Right()));
  // Heights along the axis drop out, so (1, 5, 1) and (0, 3, 1) compare as (1, 1) and (0, 1) in
  // the xz plane.
  EXPECT_THAT(MExtension::AngleOffAroundAxis({1, 5, 1}, {0, 3, 1}, up), Near(45.0f));
  EXPECT_THAT(MExtension::AngleOffAroundAxis({1, 5, 1}, {0, 3, 1}, up, true), Near(-45.0f));
}

TEST(VectorExtensions, PlaneRotationsAndMirrorsAgree) {
  const Vector2 v(3, 1);
  EXPECT_THAT(MExtension::Rotate(v, M::PI_2), Near(Vector2(-1, 3)));
  EXPECT_THAT(MExtension::RotateBy(v, -M::PI_2), Near(MExtension::Rotate90CW(v)));
  EXPECT_THAT(MExtension::RotateAround(v, {1, 2}, M::PI), Near(MExtension::MirrorAround(v, {1, 2})));

  Vector2 changed = v;
  // Mirroring goes through a point, 2 * (2, 2) - (3, 1) = (1, 3), while reflecting flips only the
  // part along the normal.
  MExtension::Mirror(&changed, {2, 2});
  EXPECT_EQ(changed, Vector2(1, 3));
  MExtension::Reflect(&changed, {0, 1});
  EXPECT_EQ(changed, Vector2(1, -3));
}

TEST(VectorExtensions, OnlyTheClampedTurnStopsAtItsTarget) {
  const Vector2 from(-2, 0), to(0, -1);
  // The target is 90 degrees away, so 180 overshoots it to (2, 0). The clamped form stops in the
  // target's direction but keeps the length 2 of the start, and it turns towards the target even
  // for -45.
  EXPECT_THAT(MExtension::RotateToward(from, to, 180), Near(Vector2(2, 0)));
  EXPECT_THAT(MExtension::RotateToward(from, to, -M::PI_2, true), Near(Vector2(0, 2)));
  EXPECT_THAT(MExtension::RotateTowardClamped(from, to, 180), Near(Vector2(0, -2)));
  EXPECT_THAT(MExtension::RotateTowardClamped(from, to, -45), Near(Vector2::One() * -M::SQRT2));
}

TEST(VectorExtensions, PlaneSlerpBlendsAnglesAsNumbers) {
  // The angles are about 127 and -127 degrees and their plain mean is 0, so the blend passes
  // through +x instead of taking the shorter way across -x. The lengths 5 and 10 blend to 7.5.
  EXPECT_THAT(MExtension::Slerp(Vector2(-3, 4), Vector2(-6, -8), 0.5f), Near(Vector2(7.5f, 0)));
  EXPECT_THAT(MExtension::Slerp(Vector2(1, 0), Vector2(0, 2), 2), Near(Vector2(-3, 0)));
  EXPECT_THAT(MExtension::SlerpClamped(Vector2(1, 0), Vector2(0, 2), 2), Near(Vector2(0, 2)));
}

TEST(RectExtensions, GrowAndInterpolate) {
  const Rect grown = MExtension::Encapsulate({0, 0, 1, 1}, {3, -1});
  EXPECT_EQ(grown, Rect(0, -1, 3, 2));
  EXPECT_EQ(MExtension::Lerp(grown, {2, 0.25f}), Vector2(6, -0.5f));
  EXPECT_EQ(MExtension::RangeY(grown), FloatRange(-1, 1));
}

TEST(ValueTable, AlignsColumnsByCharacters) {
  EXPECT_EQ(MExtension::ToValueTableString({{"1", "-2"}, {"30", "4"}}), " 1,  -2  \n 30,  4  ");
  // Width is counted in characters, not bytes: π takes two bytes in UTF-8 but one column. A value
  // without a minus sign gets a space in its place.
  EXPECT_EQ(MExtension::ToValueTableString({{"π"}, {"-1000"}}), " π   \n-1000");
  EXPECT_EQ(MExtension::ToValueTableString({}), "");
  EXPECT_THROW(MExtension::ToValueTableString({{"1", "2"}, {"3"}}), ArgumentError);
}

TEST(QuaternionExtensions, EveryTurnMatchesTheEnginesRotationAboutThatAxis) {
  const Quaternion q = Quaternion::Euler(20, 50, 70);
  const std::pair<Axis, Vector3> axes[] = {
      {Axis::X, Vector3::Right()}, {Axis::Y, Vector3::Up()}, {Axis::Z, Vector3::Forward()}};
  for (const auto& [axis, direction] : axes) {
    EXPECT_THAT(MExtension::GetAxis(q, axis), Near(q * direction));
    EXPECT_THAT(MExtension::ToMatrix(q).MultiplyPoint(direction), Near(q * direction));
    for (const RotationSpace space : {RotationSpace::Self, RotationSpace::Extrinsic}) {
      // A Self turn is about the axis as q has already turned it, an Extrinsic one about the fixed
      // world axis.
      const Vector3 worldAxis = space == RotationSpace::Self ? q * direction : direction;
      const auto turnedBy = [&](float degrees) {
        return Near(Quaternion::AngleAxis(degrees, worldAxis) * q);
      };
      EXPECT_THAT(MExtension::Rotate180Around(q, axis, space), turnedBy(180));
      EXPECT_THAT(MExtension::Rotate90Around(q, axis, space), turnedBy(90));
      EXPECT_THAT(MExtension::RotateNeg90Around(q, axis, space), turnedBy(-90));
      EXPECT_THAT(MExtension::RotateAround(q, axis, M::PI_3, space), turnedBy(60));
    }
  }
}

TEST(QuaternionExtensions, ExpUndoesLog) {
  EXPECT_EQ(MExtension::Log(Quaternion::Identity()), Quaternion(0, 0, 0, 0));
  for (const float degrees : {0.0f, 0.5f, 2.0f, 130.0f, 359.5f}) {
    // The factor 1.5 makes q longer than one, so Exp and Log must keep the length too. Comparing
    // as Vector4 also tells q from -q, which are the same rotation.
    const Quaternion q = MExtension::Mul(Quaternion::AngleAxis(degrees, {1, 2, 3}), 1.5f);
    EXPECT_THAT(MExtension::ToVector4(MExtension::Exp(MExtension::Log(q))), Near(MExtension::ToVector4(q)));
  }
}

TEST(QuaternionExtensions, ABadSpaceIsReportedBeforeABadAxis) {
  const auto naming = [](const char* name) {
    return Throws<ArgumentOutOfRangeError>(Property(&ArgumentError::ParamName, name));
  };
  EXPECT_THAT([] { MExtension::RotateAround({}, Axis{3}, 1, RotationSpace{2}); }, naming("space"));
  EXPECT_THAT([] { MExtension::Rotate90Around({}, Axis{3}); }, naming("axis"));
  // Rotate180Around is the exception: with both arguments bad it reports the axis.
  EXPECT_THAT([] { MExtension::Rotate180Around({}, Axis{3}, RotationSpace{2}); },
              Throws<ArgumentOutOfRangeError>(
                  Property(&ArgumentError::Message, "Invalid axis: 3. Expected 0, 1 or 2")));
}

}  // namespace
