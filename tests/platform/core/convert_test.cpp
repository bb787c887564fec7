/*
 * Fixes the rules for converting a Value, either to a type known at compile time with ConvertTo or
 * to one chosen at run time with ChangeType. Failures come in three kinds: OverflowError for
 * numbers out of range, FormatError for unreadable text and InvalidCastError for kinds that do not
 * convert.
 */
#include "platform/core/convert.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

enum class Small : std::uint8_t { Nine = 9 };

TEST(Convert, EveryKindOfPrimitiveBecomesAnInteger) {
  // An empty value counts as 0. Halves round to the even neighbour: 2.5 gives 2, -3.5 gives -4 and
  // 6.5 gives 6. The character 0xE9 must give 233 even where char is signed.
  const std::pair<Value, int> cases[] = {
      {{}, 0},   {true, 1},  {'A', 65},    {'\xE9', 0xE9},    {u'π', 0x3C0},    {std::int8_t{-5}, -5},
      {2.5f, 2}, {-3.5, -4}, {" 12 ", 12}, {Decimal(6.5), 6}, {Small::Nine, 9}, {2147483647.49, INT32_MAX},
  };
  for (const auto& [value, number] : cases) EXPECT_EQ(ConvertTo<int>(value), number);
}

TEST(Convert, WhatDoesNotFitOverflows) {
  // 0x1p63 and the text are both exactly one more than INT64_MAX. Well-formed text that is too
  // large is an overflow, not a format error.
  for (const Value& value :
       std::initializer_list<Value>{0x1p63, NAN, -INFINITY, UINT64_MAX, "9223372036854775808"}) {
    EXPECT_THROW(ConvertTo<std::int64_t>(value), OverflowError);
  }
  EXPECT_EQ(ConvertTo<std::int64_t>(-0x1p63), INT64_MIN);
  // Rounding comes before the range check: -0.5 becomes 0 and fits, while 255.5 becomes 256 and
  // does not.
  EXPECT_EQ(ConvertTo<std::uint8_t>(-0.5), 0);
  EXPECT_THROW(ConvertTo<std::uint8_t>(255.5), OverflowError);
  EXPECT_THROW(ConvertTo<char16_t>(-1), OverflowError);
}

TEST(Convert, BadTextAndUnrelatedKindsAreToldApart) {
  EXPECT_THROW(ConvertTo<int>("1.5"), FormatError);
  EXPECT_THROW(ConvertTo<bool>("1"), FormatError);
  EXPECT_THROW(ConvertTo<char16_t>("ab"), FormatError);
  // A character converts to an integer, as shown above, but not to a floating-point number.
  for (const Value& value : std::initializer_list<Value>{'A', DateTime(), DBNull(), std::vector<int>()}) {
    EXPECT_THROW(ConvertTo<float>(value), InvalidCastError);
  }
}

TEST(Convert, ChangeTypeGivesTheTypeOfEachCode) {
  // Relies on the codes from Boolean to Decimal being consecutive. The value 1 can be held by each
  // of these types, so it must come back unchanged.
  for (int code = static_cast<int>(TypeCode::Boolean); code <= static_cast<int>(TypeCode::Decimal); ++code) {
    const Value changed = ChangeType(1, TypeCode{code});
    EXPECT_EQ(TypeCodeOf(changed.GetType()), TypeCode{code});
    EXPECT_EQ(ConvertTo<int>(changed), 1);
  }
  EXPECT_EQ(ChangeType(0.5f, TypeOf<std::string>()).As<std::string>(), "0.5");
  EXPECT_EQ(ChangeType("2024-03-09", TypeOf<DateTime>()).As<DateTime>(), DateTime(2024, 3, 9));
  EXPECT_THROW(ChangeType(9, TypeOf<Small>()), InvalidCastError);
}

}  // namespace
