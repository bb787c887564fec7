/*
 * Covers conversion between numbers and bytes, creation of numeric objects from a type, and
 * DiscreteFloat, a float that holds whole numbers. The rounding rule depends on the route: values
 * coming in go to the nearest whole number, while division rounds down. The casts, conversions and
 * comparisons differ in how they treat infinity, NaN and foreign types, and the tests put those
 * differences next to each other.
 */
#include "framework/math/numerics.h"

#include <gmock/gmock.h>

#include <climits>

#include "framework/math/discrete_float.h"

namespace {

using namespace platform;
using namespace Vandrel;
using testing::ElementsAre;
using ByteList = std::vector<std::uint8_t>;

// Makes the implicit conversion to float explicit, so that the assertions compare plain floats.
float Held(DiscreteFloat value) { return value; }

TEST(Numerics, BytesAreBigEndianAndReadFromTheEnd) {
  EXPECT_THAT(Numerics::GetBytes(std::int16_t{-2}), ElementsAre(0xFF, 0xFE));
  EXPECT_THAT(Numerics::GetBytes(2.5f), ElementsAre(0x40, 0x20, 0, 0));
  EXPECT_EQ(Numerics::ToDouble(Numerics::GetBytes(-0.1)), -0.1);
  EXPECT_EQ(Numerics::ToInt64(Numerics::GetBytes(INT64_MIN + 5)), INT64_MIN + 5);

  ByteList bytes = {0, 1, 2};
  // Only the last two bytes count: 1 * 256 + 2 = 258. The list is checked again below because
  // reading must not reorder it.
  EXPECT_EQ(Numerics::ToInt16(bytes), 258);
  EXPECT_THROW(Numerics::ToInt32(bytes), ArgumentError);
  EXPECT_THAT(bytes, ElementsAre(0, 1, 2));
}

TEST(Numerics, CreatesOnlyConcreteNumericTypes) {
  EXPECT_EQ(Held(Numerics::CreateNumeric<DiscreteFloat>(ByteList{0x40, 0x20, 0, 0}).As<DiscreteFloat>()), 2);
  EXPECT_EQ(Numerics::CreateNumeric<DiscreteFloat>(std::int64_t{-7}).As<INumeric>().ToInt32(), -7);
  EXPECT_THROW(Numerics::CreateNumeric(nullptr, 1.0), ArgumentNullError);
  // One type is not an INumeric and the other is only the interface, yet both get the same
  // message.
  for (const Type* type : {&TypeOf<float>(), &TypeOf<INumeric>()}) {
    EXPECT_THAT([&] { Numerics::CreateNumeric(type, 1.0); },
                testing::ThrowsMessage<ArgumentError>(testing::StrEq("Type must implement INumeric.")));
  }
}

TEST(DiscreteFloat, RoundsHalvesToEvenOnTheWayIn) {
  const float cases[][2] = {{2.5f, 2},        {3.5f, 4},          {-2.6f, -3},
                            {0.49999997f, 0}, {8388609, 8388609}, {INFINITY, INFINITY}};
  for (const auto& [given, held] : cases) EXPECT_EQ(Held(given), held);

  // As a float this is exactly 2.5.
  DiscreteFloat number(2.50000001);
  EXPECT_EQ(Held(number), 2);
  // FromDouble rounds before narrowing to float, so it still sees a value above the half.
  number.FromDouble(2.50000001);
  EXPECT_EQ(Held(number), 3);
}

TEST(DiscreteFloat, ArithmeticRoundsDown) {
  DiscreteFloat number = 7;
  EXPECT_EQ(Held(number / 2), 3);
  EXPECT_EQ(Held(-number / DiscreteFloat(2)), -4);
  // The factor is converted first and becomes 2, so the product is 14 and not 11.
  EXPECT_EQ(Held(1.6f * number), 14);
  EXPECT_TRUE(DiscreteFloat::IsPositiveInfinity(number / 0));
  EXPECT_EQ(Held(number++), 7);
  EXPECT_TRUE(number == 8 && 7 < number && number != DiscreteFloat::Zero());
}

TEST(DiscreteFloat, CastsSaturateWhereConversionsThrow) {
  const DiscreteFloat infinity = DiscreteFloat::NegativeInfinity();
  EXPECT_EQ(static_cast<int>(infinity), INT_MIN);
  // The argument is the answer for infinity; finite values give their magnitude and NaN gives 0.
  EXPECT_EQ(infinity.ToStandardMetricInt(-1), -1);
  EXPECT_EQ(DiscreteFloat(-3).ToStandardMetricInt(-1), 3);
  EXPECT_EQ(DiscreteFloat(NAN).ToStandardMetricInt(-1), 0);
  EXPECT_THROW(infinity.ToInt64(), OverflowError);
  EXPECT_THROW(infinity.ToDecimal(), OverflowError);

  const DiscreteFloat number = 300;
  EXPECT_THROW(number.ToByte(), OverflowError);
  EXPECT_THROW(number.ToChar(), InvalidCastError);
  EXPECT_EQ(static_cast<Decimal>(number), Decimal(300));
  EXPECT_EQ(number.ToType(TypeOf<std::int16_t>()).As<std::int16_t>(), 300);
  EXPECT_EQ(Format("{0:0000}", number), "0300");
}

TEST(DiscreteFloat, ComparesWithBoxedValues) {
  const DiscreteFloat three = 3;
  EXPECT_EQ(three.CompareTo(Value(DiscreteFloat(4))), -1);
  EXPECT_EQ(three.CompareTo(Value(2.5f)), 1);
  EXPECT_EQ(three.CompareTo(Value()), 1);
  // A boxed int is refused although the value matches, whereas Equals accepts text that parses to
  // the same number.
  EXPECT_THROW(three.CompareTo(Value(3)), ArgumentError);
  EXPECT_TRUE(three.Equals(Value("3")));
  EXPECT_FALSE(three.Equals(Value("three")));
  EXPECT_FALSE(DiscreteFloat::Zero().Equals(Value()));

  const DiscreteFloat nan = NAN;
  // NaN sorts below negative infinity. Equals treats two NaNs as equal only when the argument is
  // not boxed, and the operators never do.
  EXPECT_EQ(nan.CompareTo(DiscreteFloat::NegativeInfinity()), -1);
  EXPECT_TRUE(nan.Equals(nan));
  EXPECT_FALSE(nan.Equals(Value(nan)));
  EXPECT_FALSE(nan == nan || nan <= three);
}

}  // namespace
