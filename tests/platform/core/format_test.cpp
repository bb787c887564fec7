/*
 * Checks how numbers are turned into text by a pattern, that floats survive the trip through text,
 * and how Format fills its items. Most checks are tables of input and exact expected text.
 * Patterns and format strings that cannot be used are reported as FormatError.
 */
#include "platform/core/format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "platform/core/error.h"
#include "platform/core/parse.h"

namespace platform {
namespace {

TEST(Format, NumberPatterns) {
  // Midpoints round away from zero, so 2.5 with F0 gives 3. A negative number that rounds to zero
  // loses its sign, or takes the third section if there is one. Each comma at the end of the
  // integer part divides by 1000: 1234567 with two of them becomes 1.2.
  const struct {
    double value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {0, "", "0"},
      {-0.0, "", "0"},
      {0.0001, "", "0.0001"},
      {0.00001, "", "1E-05"},
      {1e14, "", "100000000000000"},
      {1.5e15, "", "1.5E+15"},
      {-INFINITY, "F2", "-Infinity"},
      {2.5, "F0", "3"},
      {99.996, "F2", "100.00"},
      {-0.004, "F2", "0.00"},
      {0.005, "F2", "0.01"},
      {-1234567.891, "N1", "-1,234,567.9"},
      {0.256, "P1", "25.6 %"},
      {1234.5, "e2", "1.23e+003"},
      {1234.5, "G2", "1.2E+03"},
      {5, "00", "05"},
      {-5, "00", "-05"},
      {125, "00", "125"},
      {0.5, "#.##", ".5"},
      {3, "0.##", "3"},
      {0.05, "0.0#", "0.05"},
      {12.5, ".0", "12.5"},
      {1234567, "#,##0", "1,234,567"},
      {1234567, "0.0,,'M'", "1.2M"},
      {1234567, "0,,.0'M'", "1.2M"},
      {0.126, "0%", "13%"},
      {5551234, "000-0000", "555-1234"},
      {12345, "0.0E+00", "1.2E+04"},
      {-3, "+0;(0);nil", "(3)"},
      {-0.2, "+0;(0);nil", "nil"},
  };
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(ToText(value, pattern), text) << pattern;

  // The smallest integer has no positive counterpart, so its digits cannot be obtained by negating
  // it.
  EXPECT_EQ(ToText(INT64_MIN, "N0"), "-9,223,372,036,854,775,808");
  EXPECT_EQ(ToText(-42, "D4"), "-0042");
  // Hexadecimal digits follow the width of the type, two for an 8-bit integer.
  EXPECT_EQ(ToText(std::int8_t{-1}, "X"), "FF");
  EXPECT_EQ(ToText(10, "x2"), "0a");
  EXPECT_THROW(ToText(1.5, "D"), FormatError);
}

TEST(Format, FloatsAreShortestAndReadBackExactly) {
  EXPECT_EQ(ToText(0.1f), "0.1");
  // Samples about 2,100 positive floats by their bit patterns, from the smallest subnormal to just
  // below infinity.
  for (std::uint32_t bits = 1; bits < 0x7F80'0000; bits += 1'000'003) {
    const auto value = std::bit_cast<float>(bits);
    ASSERT_EQ(ParseFloat(ToText(value)), value);
  }
}

enum class Side { Left, Right };
// Side is printed through this free function, Knot below through its member.
const char* ToString(Side side) { return side == Side::Left ? "left" : "right"; }

struct Knot {
  std::string ToString() const { return "knot"; }
};

TEST(Format, FillsItemsOfAnyType) {
  // Doubled braces stand for one literal brace, so the last group is a brace, item 2 with the
  // pattern 00, and a brace.
  EXPECT_EQ(Format("{1}{0}{1} {{{2:00}}}", 'a', "b", 7), "bab {07}");
  EXPECT_EQ(Format("{0,3}|{0,-3}|{1,5:F1}", "\u00E9", 2.0f), "  \u00E9|\u00E9  |  2.0");
  // A filled optional passes the pattern on to its content, and an empty one prints nothing.
  EXPECT_EQ(
      Format("{0} {1} {2} {3:00}{4}", true, Side::Right, Knot(), std::optional(4), std::optional<int>()),
      "True right knot 04");
  // Inserted text is not searched for items again.
  EXPECT_EQ(Format("{0}", "{1}"), "{1}");
}

TEST(Format, RefusesMalformedFormats) {
  // One argument is given, so index 1 is out of range. The enormous width has to be refused before
  // any padding is made.
  for (const char* format : {"{", "}", "{}", "{1}", "{0", "{x}", "{0,}", "{0:Q}", "{0,2000000000}"})
    EXPECT_THROW(Format(format, 1), FormatError) << format;
}

}  // namespace
}  // namespace platform
