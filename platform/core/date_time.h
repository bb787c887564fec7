// Calendar time from the year 1 to 9999, and the wall clock that tells it.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/time_span.h"

namespace platform {

enum class DateTimeKind { Unspecified, Utc, Local };

// Ticks of 100 ns since 0001-01-01 00:00, and the zone they are counted in. Comparing and subtracting look
// at the ticks alone. Whatever would leave the calendar throws ArgumentOutOfRangeError.
class DateTime {
 public:
  constexpr DateTime() = default;
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime Now() { return UtcNow().ToLocalTime(); }
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }
  static DateTime UnixEpoch();

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }

  // Takes an unspecified time to be universal.
  DateTime ToLocalTime() const;

  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const;
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

  // Ticks in bits 0-61, kind in bits 62-63. A local time is held as its UTC instant, so it survives a
  // change of zone. FromBinary throws ArgumentError for a number that is no date.
  std::int64_t ToBinary() const;
  static DateTime FromBinary(std::int64_t binary);

  // ISO 8601, which TryParse reads back exactly: "2024-03-09T14:05:00.0000000", then "Z" for UTC or the
  // offset, such as "+01:00", for local time.
  std::string ToString() const;
  // Replaces runs of y M d H h m s f t, as in "yyyy-MM-dd HH:mm"; text in single quotes is copied.
  std::string ToString(std::string_view pattern) const;
  // A date (2024-03-09, 2024/3/9 or 3/9/2024), a time (14:05, 2:05:30.25 PM; alone it means today) or both.
  // A time with "Z" is UTC; one with an offset is brought to local time.
  static std::optional<DateTime> TryParse(std::string_view text);

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// Stops the wall clock at a chosen time, in a chosen zone, for as long as it lives. One at a time.
class ManualWallClock {
 public:
  // Unless `now` is UTC it is read as the time in that zone.
  explicit ManualWallClock(DateTime now, TimeSpan utcOffset = {});
  ~ManualWallClock();
  ManualWallClock(const ManualWallClock&) = delete;
  ManualWallClock& operator=(const ManualWallClock&) = delete;

  void Advance(TimeSpan span);
  void SetUtcOffset(TimeSpan utcOffset);
};

}  // namespace platform
