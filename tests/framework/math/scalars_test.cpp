/*
 * Compares scalar and component-wise math with worked tables, with the standard library and with
 * related functions of the same library. The cases lean towards the edges: NaN, signed zero, the
 * ends of the integer ranges, empty ranges and halves. Round trips through transcendental
 * functions are allowed a small error, while integer results must match exactly.
 */
#include <cfloat>
#include <climits>
#include <vector>

#include "framework/math/m.h"
#include "framework/math/scalar_extensions.h"
#include "tests/support/math_matchers.h"

namespace {

using namespace Vandrel;
using platform::OverflowError;
using test::Near;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Compare, TheToleranceIsRelativeWithAFloorNearZero) {
  // At 1 a difference of about 9.5e-7 passes and 1.1e-6 does not, yet at 1000 a difference of
  // 0.00098 passes, so the limit grows with the operands. Beside 0 such a limit would vanish, but
  // 9.8e-45 still counts as equal and twice that does not.
  const struct {
    float a, b;
    bool equal;
  } cases[] = {
      {0, 0, true},        {1, 1.0000009537f, true}, {1, 1.0000011f, false}, {1000, 1000.0009765625f, true},
      {0, 9.8e-45f, true}, {0, 1.96e-44f, false},    {NAN, NAN, false},      {1, NAN, false},
  };
  for (const auto& [a, b, equal] : cases) {
    EXPECT_EQ(M::Approximately(a, b), equal) << a << " " << b;
    // The operands are swapped here, which checks symmetry as well, and the colours differ in
    // alpha only.
    EXPECT_EQ(M::Approximately(Color(1, 1, 1, b), Color(1, 1, 1, a)), equal) << a << " " << b;
  }
}

TEST(Compare, RangesMayRunEitherWay) {
  EXPECT_TRUE(M::InRange(10, 1, 10));
  EXPECT_TRUE(M::InRange(-2.0f, -3.0f));
  EXPECT_FALSE(M::InRange(1, -3));
  EXPECT_TRUE(M::InRangeExclusive(5, 1, 10));
  EXPECT_FALSE(M::InRangeExclusive(10, 1, 10));
  EXPECT_FALSE(M::InBounds(4, 4));
}

TEST(Powers, BinomialsFollowPascalsTriangleAsFarAsTheyFit) {
  std::vector<std::uint64_t> row(101);
  row[0] = 1;
  for (std::uint32_t n = 0; n < 100; ++n) {
    // k runs to n + 1, where the cell is still 0: choosing more items than there are gives 0.
    for (std::uint32_t k = 0; k <= n + 1; ++k) ASSERT_EQ(M::BinomialCoef(n, k), row[k]) << n << " " << k;
    // Going down keeps row[k - 1] at its value from row n until it has been used. The sum stops at
    // UINT64_MAX, so that is the expected answer for coefficients too big for 64 bits.
    for (std::uint32_t k = n + 1; k > 0; --k) row[k] += std::min(row[k - 1], UINT64_MAX - row[k]);
  }
  EXPECT_EQ(M::BinomialCoef(UINT32_MAX, UINT32_MAX - 1), UINT32_MAX);
}

TEST(Powers, FactorialsSayWhenTheyDoNotFit) {
  EXPECT_EQ(M::Factorial(12), 479001600);
  EXPECT_EQ(M::FactorialLong(20), 2432902008176640000);
  // 13! is 6227020800, too big for an int but not for 64 bits, so the message recommends
  // FactorialLong. 21! fits neither, and its message leaves the advice out.
  EXPECT_THAT(
      [] { M::Factorial(13); },
      ThrowsMessage<OverflowError>(StrEq(
          "The Factorial of 13 is too big for integer representation, please use FactorialLong instead")));
  EXPECT_THAT(
      [] { M::Factorial(21); },
      ThrowsMessage<OverflowError>(StrEq("The Factorial of 21 is too big for integer representation")));
  EXPECT_THROW(M::FactorialLong(21), OverflowError);
}

TEST(Powers, GcdTakesEveryInt) {
  // Results are not negative except where the divisor would be 2147483648, which an int cannot
  // hold and which is expected as INT_MIN.
  const int cases[][3] = {{12, -18, 6},      {0, 0, 0},       {-7, -7, 7},
                          {INT_MIN, -12, 4}, {0, INT_MIN, 0}, {INT_MIN, INT_MIN, INT_MIN}};
  for (const auto& [a, b, gcd] : cases) EXPECT_EQ(M::Gcd(a, b), gcd) << a << " " << b;
}

TEST(Powers, IntegerPowersAreExactOrOverflow) {
  // The bases sit on both sides of a limit: 46340 squared is 2147395600 and fits, 46341 squared
  // does not; likewise 1290 and 1291 cubed, and 215 and 216 to the fourth.
  for (const int base :
       {INT_MIN, -46341, -46340, -1291, -8, -3, -2, -1, 0, 1, 2, 3, 215, 216, 1290, 46340, INT_MAX}) {
    for (int pow = 0; pow < 35; ++pow) {
      const double exact = std::pow(base, pow);
      if (exact >= INT_MIN && exact <= INT_MAX) {
        EXPECT_EQ(MExtension::Pow(base, pow), exact) << base << "^" << pow;
      } else {
        EXPECT_THROW(MExtension::Pow(base, pow), OverflowError) << base << "^" << pow;
      }
    }
  }
  EXPECT_EQ(MExtension::Pow(-1, INT_MAX), -1);
  EXPECT_THROW(MExtension::Pow(5, -1), platform::ArithmeticError);
}

TEST(Trigonometry, InversesUndoTheirFunctions) {
  for (const float x : {-1.2f, -0.3f, 0.5f, 1.4f}) {
    EXPECT_THAT(M::Acosh(M::Cosh(x)), Near(std::abs(x)));
    EXPECT_THAT(M::Atanh(M::Tanh(x)), Near(x));
    EXPECT_THAT(M::Cbrt(x * x * x), Near(x));
    EXPECT_THAT(M::Log(M::Pow(3, x), 3), Near(x));
    EXPECT_THAT(M::Cot(x) * M::Sec(x), Near(M::Csc(x)));
    // The chord is 2 sin(x / 2), whose square equals 2(1 - cos x), twice the versine.
    EXPECT_THAT(M::Crd(x) * M::Crd(x), Near(2 * M::Ver(x)));
  }
  // In float, log(x + sqrt(x * x + 1)) would cancel to the log of 0 for -4096, so a negative
  // argument needs its sign taken out first.
  EXPECT_FLOAT_EQ(M::Asinh(-4096), -std::log(8192.0f));
}

TEST(Trigonometry, TheSincSeriesMeetsTheQuotient) {
  EXPECT_EQ(M::Sinc(0.0f), 1);
  EXPECT_EQ(M::SincRcp(0.0f), 1);
  for (const double x : {-2.0, -0.0099, 0.0099, 0.0101}) {
    EXPECT_NEAR(M::Sinc(x), std::sin(x) / x, 1e-14);
    EXPECT_NEAR(M::SincRcp(x), x / std::sin(x), 1e-14);
  }
}

TEST(Clamping, EdgesOfTheScalarRules) {
  EXPECT_EQ(M::Clamp(5, 10, 0), 10);
  EXPECT_TRUE(std::isnan(M::Clamp01(NAN)));
  EXPECT_EQ(M::Abs(INT_MIN), INT_MIN);
  // These signs follow the rule x >= 0, which holds for both zeros and fails for NaN.
  EXPECT_EQ(M::Sign(Vector4(0, -0.0f, NAN, -2)), Vector4(1, 1, -1, -1));
  EXPECT_EQ(M::SignWithZero(Vector3(5e-7f, -2e-6f, 3)), Vector3(0, -1, 1));
  EXPECT_EQ(M::SignWithZero(0.0f, 0), 1);
}

TEST(Clamping, VectorFormsTreatEachComponentOnItsOwn) {
  const Vector4 v(-4, 0.5f, 9, 2);
  EXPECT_EQ(M::Clamp(v, {-3, 0, 0, 5}, {0, 1, 7, 6}), Vector4(-3, 0.5f, 7, 5));
  EXPECT_EQ(M::ClampNeg1to1(Vector3(v)), Vector3(-1, 0.5f, 1));
  EXPECT_EQ(M::Clamp01(Vector2(v)), Vector2(0, 0.5f));
  EXPECT_EQ(M::Sqrt(M::Abs(Vector4(-4, 1, 9, -16))), Vector4(2, 1, 3, 4));
  EXPECT_EQ(M::Max(v), 9);
  EXPECT_EQ(M::Min(-v), -9);
}

TEST(Clamping, InAListNanIsTheLeast) {
  // One NaN decides Min, while Max returns NaN only if the list has nothing else.
  EXPECT_TRUE(std::isnan(M::Min(std::vector<float>{1, NAN, 0})));
  EXPECT_EQ(M::Max(std::vector<float>{NAN, 1, NAN, 0}), 1);
  EXPECT_TRUE(std::isnan(M::Max(std::vector<float>{NAN, NAN})));
  EXPECT_EQ(M::Min(std::vector<int>{3, -1, 2}), -1);
  EXPECT_THROW(M::Min(std::vector<float>()), platform::InvalidOperationError);
  EXPECT_THROW(M::Max(std::vector<int>()), platform::InvalidOperationError);
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  // The last component is the largest float below one half; adding 0.5 and taking the floor would
  // turn it into 1.
  EXPECT_EQ(M::Round(Vector4(2.5f, 3.5f, -2.5f, 0.49999997f)), Vector4(2, 4, -2, 0));
  // 7.5 / 5 is 1.5 and 12.5 / 5 is 2.5; both go to the even 2, hence 10 twice.
  EXPECT_EQ(M::Round(Vector2(7.5f, 12.5f), 5), Vector2(10, 10));
  EXPECT_EQ(M::Round(8388609.0f, 1), 8388609);
  EXPECT_EQ(M::RoundToInt(Vector3(0.5f, 1.5f, -1.6f)), Vector3Int(0, 2, -2));
  EXPECT_EQ(M::FloorToInt(Vector2(-0.5f, 0.5f)), Vector2Int(-1, 0));
  EXPECT_EQ(M::Frac(Vector2(-0.25f, 3.25f)), Vector2(0.75f, 0.25f));
}

TEST(Rounding, SignificantDigits) {
  const struct {
    double value;
    int digits;
    double rounded;
  } cases[] = {{123456, 2, 120000}, {-0.0012345, 2, -0.0012}, {2.5, 1, 2},
               {0, 5, 0},           {999, 2, 1000},           {DBL_MAX, 320, DBL_MAX}};
  for (const auto& [value, digits, rounded] : cases)
    EXPECT_EQ(M::RoundToSignificantDigits(value, digits), rounded);
  EXPECT_THROW(M::RoundToSignificantDigits(1e-20, 3), platform::ArgumentOutOfRangeError);
}

TEST(Wrapping, EveryTypeCountsRoundTheSameCycle) {
  int expected = 3;  // The cycle is 2, 3, 4, and -9 is 3 less four periods.
  for (int value = -9; value < 12; ++value, expected = expected == 4 ? 2 : expected + 1) {
    EXPECT_EQ(M::Wrap(value, 5, 2), expected);
    EXPECT_EQ(M::Wrap<std::int64_t>(value, 5, 2), expected);
    EXPECT_EQ(M::Wrap(value + 0.5, 5.0, 2.0), expected + 0.5);
    // Without a lower bound the cycle starts at 0, so everything shifts down by 2. NextMod starts
    // one before value - 2 and PrevMod one after it, and both must land on the same number.
    EXPECT_EQ(M::Wrap(value - 2, 3), expected - 2);
    EXPECT_EQ(M::Mod(value - 2, 3), expected - 2);
    EXPECT_EQ(MExtension::NextMod(value - 3, 3), expected - 2);
    EXPECT_EQ(MExtension::PrevMod(value - 1, 3), expected - 2);
    EXPECT_EQ(M::Repeat(value - 2.0f, 3), expected - 2);
  }
  EXPECT_EQ(M::TriangleWave(-1.5f, 2), 0.5f);
}

TEST(Wrapping, ExtremeAndEmptyRanges) {
  // The upper bound is exclusive, so INT_MAX goes back to the start. The length of this range,
  // 4294967295, does not fit in an int.
  EXPECT_EQ(M::Wrap(INT_MAX, INT_MAX, INT_MIN), INT_MIN);
  EXPECT_EQ(M::Wrap(INT64_MAX - 1, INT64_MAX, INT64_MIN), INT64_MAX - 1);
  // In C++ the remainder of the lowest integer by -1 is undefined, because the quotient overflows,
  // so it cannot be left to the % operator.
  EXPECT_EQ(M::Wrap(INT64_MIN, std::int64_t{-1}), 0);
  EXPECT_EQ(M::Mod(INT_MIN, -1), 0);
  EXPECT_EQ(M::Wrap(7, 3, 3), 3);
  EXPECT_EQ(M::Wrap(7.0f, 3.0f, 3.0f), 3);
  EXPECT_TRUE(std::isnan(M::Wrap(7.0f, 0.0f)));
  EXPECT_THROW(M::Mod(7, 0), platform::DivideByZeroError);
  EXPECT_THROW(M::WrapIndex(M::WrapMode::Loop, 7, 0), platform::DivideByZeroError);
}

TEST(Wrapping, EachModeHasItsOwnLastPosition) {
  using enum M::WrapMode;
  const struct {
    M::WrapMode mode;
    int value, index;
    // Five positions end at index 4, so 7 clamps to 4 there but to 5 over the integers 1..5.
    // PingPong reflects 5 to index 3 without repeating the last position.
    float ofInts, ofFloats;  // over 1..5, the second of value + 0.5
  } cases[] = {
      {Oblivion, 7, 7, 7, 7.5f}, {Clamp, 7, 4, 5, 4},    {Clamp, -1, 0, 1, 1},   {Loop, 5, 0, 1, 1.5f},
      {Loop, -1, 4, 3, 3.5f},    {PingPong, 5, 3, 5, 2}, {PingPong, 8, 0, 2, 2}, {PingPong, -1, 1, 3, 2},
  };
  for (const auto& [mode, value, index, ofInts, ofFloats] : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << ", value " << value);
    EXPECT_EQ(M::WrapIndex(mode, value, 5), index);
    EXPECT_EQ(M::Wrap(mode, value, 5, 1), ofInts);
    EXPECT_EQ(M::Wrap(mode, value + 0.5f, 5.0f, 1.0f), ofFloats);
  }
}

TEST(Wrapping, PingPongOverOnePositionStaysThere) {
  // Reflection over n positions repeats after 2(n - 1) steps; for one position that is 0, and a
  // plain remainder would divide by zero.
  EXPECT_EQ(M::WrapIndex(M::WrapMode::PingPong, 7, 1), 0);
  EXPECT_EQ(M::Wrap(M::WrapMode::PingPong, 7, 3, 3), 3);
  EXPECT_EQ(M::Wrap(M::WrapMode::PingPong, 7.0f, 4.0f, 3.0f), 3);
}

}  // namespace
