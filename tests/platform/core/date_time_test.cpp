/*
 * Checks calendar arithmetic, text and binary forms, and parsing for DateTime and TimeSpan. Tests
 * that depend on the current time or on the zone first create a ManualWallClock, which fixes both.
 * Ticks are units of 100 nanoseconds, counted from the start of year 1.
 */
#include "platform/core/date_time.h"

#include <gtest/gtest.h>

#include "platform/core/error.h"

namespace platform {
namespace {

// The half hour exposes arithmetic that handles whole hours only.
const TimeSpan kIndia(5, 30, 0);

TEST(DateTime, FollowsTheCalendar) {
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime(2024, 2, 28, 13, 5).AddDays(1).ToString("d/M/yy 'at' h:mm tt"), "29/2/24 at 1:05 PM");
  // 1900 is divisible by 100 but not by 400, so it has no 29 February.
  EXPECT_THROW(DateTime(1900, 2, 29), ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime(2024, 1, 1) + TimeSpan(INT64_MAX), ArgumentOutOfRangeError);
}

TEST(DateTime, AManualClockSetsTheTimeAndTheZone) {
  // The clock is set in local time: 2:00 at +5:30 is 20:30 UTC on the day before.
  ManualWallClock clock(DateTime(2024, 3, 9, 2), kIndia);
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 8, 20, 30));
  clock.Advance(TimeSpan::FromHours(23));
  EXPECT_EQ(DateTime::Now().ToString(), "2024-03-10T01:00:00.0000000+05:30");
}

TEST(DateTime, TextAndBinaryFormsKeepTicksAndKind) {
  const ManualWallClock clock(DateTime(2024, 3, 9), kIndia);
  for (const auto kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
    // The first tick, an ordinary time and the last tick of the year 9999. A local time of 0 ticks
    // is a hard case, as its UTC instant would lie five and a half hours before the first tick.
    for (const std::int64_t ticks : {0L, 638'455'555'551'234'567L, 3'155'378'975'999'999'999L}) {
      const DateTime time(ticks, kind);
      for (const DateTime read :
           {DateTime::TryParse(time.ToString()).value(), DateTime::FromBinary(time.ToBinary())}) {
        EXPECT_EQ(read.Ticks(), ticks) << time.ToString();
        EXPECT_EQ(read.Kind(), kind) << time.ToString();
      }
    }
  }
  EXPECT_THROW(DateTime::FromBinary(INT64_MAX), ArgumentError);
}

TEST(DateTime, AStoredLocalTimeKeepsItsInstantInAnotherZone) {
  ManualWallClock clock(DateTime(2024, 3, 9, 12), kIndia);
  const std::string text = DateTime::Now().ToString();
  const std::int64_t binary = DateTime::Now().ToBinary();
  // The binary form of a local time holds its UTC ticks with the top bit set; 12:00 at +5:30 is
  // stored as 6:30.
  EXPECT_EQ(binary, INT64_MIN + DateTime(2024, 3, 9, 6, 30).Ticks());
  // The stored instant, 6:30 UTC, reads as 22:30 on the previous day at -8:00, from the text as
  // well as from the binary form.
  clock.SetUtcOffset(TimeSpan::FromHours(-8));
  EXPECT_EQ(DateTime::TryParse(text), DateTime(2024, 3, 8, 22, 30));
  EXPECT_EQ(DateTime::FromBinary(binary), DateTime(2024, 3, 8, 22, 30));
}

TEST(DateTime, ParsesTheCommonForms) {
  // Supplies the date for texts that give only a time. The clock has no offset, so 11:05 at -03:00
  // becomes 14:05.
  const ManualWallClock clock(DateTime(2024, 3, 9, 12));
  for (const char* text :
       {"2024-03-09 14:05", "3/9/2024 2:05:00 pm", "2024/3/9T14:05:00", " 14:05 ", "2024-03-09T11:05-03:00"})
    EXPECT_EQ(DateTime::TryParse(text), DateTime(2024, 3, 9, 14, 5)) << text;
  // 12 AM is the start of the day, not noon.
  EXPECT_EQ(DateTime::TryParse("12:00 AM"), DateTime::TryParse("2024-03-09"));
  for (const char* text :
       {"", "0", "12.5", "2023-02-29", "24:00", "13:00 pm", "2024-03-09x", "0.01:00", "1:00 +", "1:00 2:00"})
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST(TimeSpan, TextReadsBackAndOverflowIsRefused) {
  // The sign applies to the whole span: one day, one hour and thirty minutes, negated.
  EXPECT_EQ(TimeSpan::FromHours(-25.5).ToString(), "-1.01:30:00");
  // INT64_MIN is the difficult one, because its magnitude does not fit in a signed 64-bit number.
  for (const std::int64_t ticks : {0L, -1L, 36'610'000'001L, INT64_MIN, INT64_MAX})
    EXPECT_EQ(TimeSpan::TryParse(TimeSpan(ticks).ToString()), TimeSpan(ticks));
  EXPECT_EQ(TimeSpan::TryParse("3"), TimeSpan::FromDays(3));
  // A bare number means days, and 10675200 is one more than the number of whole days that fit.
  for (const char* text : {"", "1:60", "1.5", "1:2:", "10675200", "10 weeks"})
    EXPECT_FALSE(TimeSpan::TryParse(text)) << text;
  EXPECT_THROW(TimeSpan::FromSeconds(1e30), OverflowError);
  EXPECT_THROW(-TimeSpan(INT64_MIN), OverflowError);
}

}  // namespace
}  // namespace platform
