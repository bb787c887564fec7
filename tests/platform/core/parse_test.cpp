/*
 * Checks reading numbers from text for the built-in types, Decimal and BigInteger. Malformed text
 * must give FormatError and well-formed text outside the type's range OverflowError, and the tests
 * keep the two apart. The Decimal tests also cover its arithmetic, rounding and ordering.
 */
#include "platform/core/parse.h"

#include <gtest/gtest.h>

#include "platform/core/big_integer.h"
#include "platform/core/decimal.h"
#include "platform/core/error.h"

namespace platform {
namespace {

TEST(Parse, IntegersTellMalformedFromOutOfRange) {
  EXPECT_EQ(ParseInt(" +007 "), 7);
  EXPECT_EQ(ParseLong("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(Parse<std::uint64_t>("18446744073709551615"), UINT64_MAX);
  // Hexadecimal text gives the bits of the number, so eight f digits fill an int and mean -1.
  EXPECT_EQ(Parse<int>("ffffffff", NumberStyles::HexNumber), -1);
  // A point and an exponent are accepted for an integer as long as the result is whole: 1.20 times
  // 100 is 120.
  EXPECT_EQ(Parse<int>("1.20e2", NumberStyles::Any), 120);
  for (const char* text : {"", "-", "1.0", "1,000", "1 2", "--1", "- 1", "0x1"})
    EXPECT_THROW(ParseInt(text), FormatError) << text;
  for (const char* text : {"2147483648", "-2147483649", "99999999999999999999999"})
    EXPECT_THROW(ParseInt(text), OverflowError) << text;
  // A minus sign is valid text even for an unsigned type; it is the value that does not fit.
  EXPECT_THROW(Parse<std::uint8_t>("-1"), OverflowError);
}

TEST(Parse, EachStyleAdmitsItsOwnMark) {
  using enum NumberStyles;
  // Each text needs exactly the one style beside it. It has to be read with that style alone and
  // refused when every other style of Any is allowed.
  const struct {
    const char* text;
    NumberStyles style;
    double value;
  } cases[] = {
      {" 5", AllowLeadingWhite, 5},  {"5\n", AllowTrailingWhite, 5}, {"-5", AllowLeadingSign, -5},
      {"5-", AllowTrailingSign, -5}, {"(5)", AllowParentheses, -5},  {".5", AllowDecimalPoint, 0.5},
      {"1,2", AllowThousands, 12},   {"5E-1", AllowExponent, 0.5},   {"\u00A45", AllowCurrencySymbol, 5}};
  for (const auto& [text, style, value] : cases) {
    const auto allOthers = static_cast<NumberStyles>(static_cast<int>(Any) & ~static_cast<int>(style));
    EXPECT_EQ(TryParse<double>(text, style), value) << text;
    EXPECT_EQ(TryParse<double>(text, allOthers), std::nullopt) << text;
  }
  // Refused even with all styles, because a mark is incomplete, doubled or out of place.
  for (const char* text : {"(5", "-5-", "(-5)", ".", "1e", ",1", "inf"})
    EXPECT_FALSE(TryParse<double>(text, Any)) << text;
}

TEST(Parse, ExtremeTextIsHandled) {
  // The million zeros and the exponent cancel out, so the range can be judged only after both have
  // been combined.
  EXPECT_EQ(ParseDouble("1" + std::string(1'000'000, '0') + "e-1000000"), 1);
  // The exponent itself is too long for an integer. A number too small becomes 0, while one too
  // large is an error.
  EXPECT_EQ(ParseDouble("1e-99999999999999999999"), 0);
  EXPECT_THROW(ParseDouble("1e99999999999999999999"), OverflowError);
  // A double could hold this, but the largest float is about 3.4e38.
  EXPECT_THROW(ParseFloat("1e39"), OverflowError);
}

TEST(Decimal, HoldsDigitsExactlyUpToItsRange) {
  // Takes the shortest digits that identify the float, not its exact binary value.
  EXPECT_EQ(Decimal(0.1f).ToString(), "0.1");
  EXPECT_EQ(Decimal(INT64_MIN).ToInteger<std::int64_t>(), INT64_MIN);
  EXPECT_EQ(Decimal::Parse("-1.50").ToString(), "-1.50");
  // The largest Decimal, 2^96 - 1; the next integer has to overflow.
  EXPECT_EQ(Decimal::Parse("79228162514264337593543950335").ToString(), "79228162514264337593543950335");
  EXPECT_THROW(Decimal::Parse("79228162514264337593543950336"), OverflowError);
  EXPECT_THROW(Decimal(1e30), OverflowError);
  EXPECT_EQ(Decimal(1e-30), 0);
}

TEST(Decimal, DividesRoundsAndOrders) {
  // The quotient is cut to 28 decimal places and the last one is rounded up.
  EXPECT_EQ((Decimal(-2) / 3).ToString(), "-0.6666666666666666666666666667");
  EXPECT_EQ((Decimal(12.5) / 100).ToString(), "0.125");
  EXPECT_EQ((Decimal(125) / Decimal(0.01)).ToString(), "12500");
  EXPECT_THROW(Decimal(1) / 0, DivideByZeroError);
  // Halves go to the even neighbour: 2.5 to 2 and -3.5 to -4.
  EXPECT_EQ(Decimal(2.5).ToInteger<int>(), 2);
  EXPECT_EQ(Decimal(-3.5).ToInteger<int>(), -4);
  // The trailing zero is kept in the text but does not count in a comparison.
  EXPECT_EQ(Decimal::Parse("1.50"), Decimal(1.5));
  // Neighbours differ in sign, in decimal places or in number of digits, which comparing the bare
  // digits would get wrong: -9.5 has the digits 95 and -10 has 10.
  const Decimal ascending[] = {-10, Decimal(-9.5), 0, Decimal(0.001), 9, 10};
  for (int i = 1; i < std::ssize(ascending); ++i) EXPECT_LT(ascending[i - 1], ascending[i]) << i;
}

TEST(BigInteger, ReadsDecimalTextOnly) {
  // The result is beyond 64 bits, so carrying and borrowing across words is covered.
  EXPECT_EQ((BigInteger::Pow(10, 20) * -3 + 1).ToString(), "-299999999999999999999");
  // A leading zero does not mean octal.
  EXPECT_EQ(BigInteger::Parse("-010"), -10);
  EXPECT_THROW(BigInteger::Parse("0x10"), FormatError);
}

}  // namespace
}  // namespace platform
