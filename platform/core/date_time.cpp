/*
 * Turns tick counts into calendar dates and text and back, and tells the current time. Dates pass
 * through day numbers, shifted between the start of the tick scale and the Unix epoch that
 * std::chrono counts from. Shifts to local time take their offset from OffsetAt and are clamped to
 * the calendar, while arithmetic goes through the constructor, which throws outside it. The manual
 * clock is shared by the whole process: while it is active, both the time and the zone come from
 * it.
 */
#include "platform/core/date_time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "platform/core/error.h"
#include "platform/core/format.h"
#include "platform/core/numeric.h"
#include "platform/core/parse.h"
#include "platform/core/scanner.h"

namespace platform {
namespace {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

// Days from 0001-01-01 to 1970-01-01; adding it turns a std::chrono day count into a day of the
// tick scale.
constexpr std::int64_t kUnixEpochDay = 719'162;
constexpr std::int64_t kUnixEpochTicks = kUnixEpochDay * TimeSpan::kTicksPerDay;
// The last tick of 9999-12-31, so the limit itself is still a valid time.
constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;
constexpr int kKindShift = 62;
constexpr std::int64_t kTicksMask = (std::int64_t{1} << kKindShift) - 1;

struct {
  std::atomic<bool> active;
  std::atomic<std::int64_t> utcTicks;
  std::atomic<std::int64_t> offsetTicks;
} manualClock;

// Local time minus UTC at that instant, in whole minutes so that the text form can hold it.
std::int64_t OffsetAt(std::int64_t utcTicks) {
  if (manualClock.active) return manualClock.offsetTicks;
  const std::time_t seconds = (utcTicks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
  std::tm local{};
  // An offset of 3600 seconds gives 60 minutes in ticks. When localtime_r fails, local time is
  // taken to equal UTC.
  return localtime_r(&seconds, &local) ? local.tm_gmtoff / 60 * TimeSpan::kTicksPerMinute : 0;
}

// The second look-up corrects the first in the hours around a change of the clocks.
std::int64_t OffsetOfLocal(std::int64_t localTicks) { return OffsetAt(localTicks - OffsetAt(localTicks)); }

// A zone shift near either end of the calendar may leave it; the result then stops at the first or
// last tick instead of throwing.
DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
  return DateTime(std::clamp<std::int64_t>(ticks, 0, kMaxTicks), kind);
}

DateTime LocalAt(std::int64_t utcTicks) {
  return Clamped(utcTicks + OffsetAt(utcTicks), DateTimeKind::Local);
}

// The division drops the time of day. It rounds toward zero, which gives the right day only
// because a DateTime's ticks are not negative.
std::chrono::year_month_day CalendarDay(std::int64_t ticks) {
  return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::kTicksPerDay - kUnixEpochDay));
}

std::optional<std::int64_t> MidnightOf(int year, int month, int day) {
  // Checked before the std::chrono types are built, since those hold month and day in small
  // unsigned types that an oversized number would not fit. ok() then refuses dates such as 30
  // February.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const auto date = std::chrono::year(year) / month / day;
  if (!date.ok()) return std::nullopt;
  return (std::chrono::sys_days(date).time_since_epoch().count() + kUnixEpochDay) * TimeSpan::kTicksPerDay;
}

// Consumes nothing unless the text starts with a date that exists.
std::optional<std::int64_t> TakeDate(Scanner& scanner) {
  Scanner ahead = scanner;
  const std::string_view first = ahead.TakeDigits();
  // Both separators must match, so 2024-3/9 leaves the third part empty. A part that can't be read
  // counts as 0, which MidnightOf refuses.
  const char separator = ahead.Peek() == '/' ? '/' : '-';
  const std::string_view second = ahead.Take(separator) ? ahead.TakeDigits() : "";
  const std::string_view third = ahead.Take(separator) ? ahead.TakeDigits() : "";
  const auto number = [](std::string_view digits) { return TryParseInt(digits).value_or(0); };
  std::optional<std::int64_t> midnight;
  // Four digits mark the year: 2024-03-09 starts with it, while 3/9/2024 is month, day, year.
  if (first.size() == 4) {
    midnight = MidnightOf(number(first), number(second), number(third));
  } else if (third.size() == 4) {
    midnight = MidnightOf(number(third), number(first), number(second));
  }
  if (midnight) scanner = ahead;
  return midnight;
}

// Ticks since midnight.
std::optional<std::int64_t> TakeClock(Scanner& scanner) {
  const std::string_view text = scanner.TakeWhile([](char c) { return IsDigit(c) || c == ':' || c == '.'; });
  const auto clock = TimeSpan::TryParse(text);
  // At most two digits may precede the first colon. Without a colon, find gives npos, which is
  // above 2 as well, so a bare number is no time.
  if (!clock || clock->Days() != 0 || text.find(':') > 2) return std::nullopt;
  scanner.TakeWhiteSpace();
  const bool afternoon = scanner.TakeIgnoreCase("pm");
  if (!afternoon && !scanner.TakeIgnoreCase("am")) return clock->Ticks();
  if (clock->Hours() > 12) return std::nullopt;
  scanner.TakeWhiteSpace();
  constexpr std::int64_t kHalfDay = TimeSpan::kTicksPerDay / 2;
  // The remainder turns hour 12 into 0: 12:30 AM becomes 0:30, 12:30 PM is 0:30 plus 12 hours, and
  // 2:05 PM is 14:05.
  return clock->Ticks() % kHalfDay + (afternoon ? kHalfDay : 0);
}

// Applies what follows the time: nothing, "Z" or an offset.
std::optional<DateTime> InZone(std::int64_t ticks, std::string_view zone) {
  if (zone.empty()) return DateTime(ticks);
  if (EqualsIgnoreCase(zone, "z")) return DateTime(ticks, DateTimeKind::Utc);
  Scanner scanner(zone);
  const int sign = scanner.Take('+') ? 1 : scanner.Take('-') ? -1 : 0;
  const auto offset = TakeClock(scanner);
  if (sign == 0 || !offset || !scanner.AtEnd()) return std::nullopt;
  // 14:05 with +01:00 is 13:05 UTC, which is then brought to the local zone.
  return LocalAt(ticks - sign * *offset);
}

std::string FormatField(const DateTime& time, std::string_view run) {
  const auto padded = [&](int value) { return ToText(value, std::string(run.size(), '0')); };
  switch (run.front()) {
    case 'y': return padded(run.size() <= 2 ? time.Year() % 100 : time.Year());
    case 'M': return padded(time.Month());
    case 'd': return padded(time.Day());
    case 'H': return padded(time.Hour());
    // Maps hour 0 to 12, 12 to 12 and 13 to 1.
    case 'h': return padded((time.Hour() + 11) % 12 + 1);
    case 'm': return padded(time.Minute());
    case 's': return padded(time.Second());
    // Seven digits hold the whole fraction; a shorter run cuts it without rounding, so .1999999
    // under "ff" gives 19.
    case 'f': return ToText(time.Ticks() % TimeSpan::kTicksPerSecond, "D7").substr(0, run.size());
    case 't': return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, run.size());
    default: return std::string(run);
  }
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < 0 || ticks > kMaxTicks) throw ArgumentOutOfRangeError("ticks");
}

// The kind is only recorded; the fields are not shifted between zones.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : kind_(kind) {
  const auto midnight = MidnightOf(year, month, day);
  if (!midnight) throw ArgumentOutOfRangeError("day", "There is no such date.");
  if (std::min({hour, minute, second}) < 0 || hour > 23 || minute > 59 || second > 59)
    throw ArgumentOutOfRangeError("hour", "There is no such time of day.");
  ticks_ = *midnight + TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::UtcNow() {
  if (manualClock.active) return DateTime(manualClock.utcTicks, DateTimeKind::Utc);
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return UnixEpoch() + TimeSpan(std::chrono::duration_cast<TickDuration>(sinceEpoch).count());
}

DateTime DateTime::UnixEpoch() { return DateTime(kUnixEpochTicks, DateTimeKind::Utc); }

int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).day())); }

DateTime DateTime::ToLocalTime() const { return kind_ == DateTimeKind::Local ? *this : LocalAt(ticks_); }

// A sum that wraps is negative, so the constructor refuses it too.
DateTime DateTime::operator+(TimeSpan span) const {
  return DateTime(WrappingAdd(ticks_, span.Ticks()), kind_);
}

// Only a hugely negative span can wrap here, and the wrapped result is negative, so the
// constructor throws.
DateTime DateTime::operator-(TimeSpan span) const {
  return DateTime(WrappingSubtract(ticks_, span.Ticks()), kind_);
}

std::int64_t DateTime::ToBinary() const {
  const std::int64_t ticks = kind_ == DateTimeKind::Local ? ticks_ - OffsetOfLocal(ticks_) : ticks_;
  // A local time early in year 1 may have negative UTC ticks; the mask clears their upper bits,
  // which would otherwise overwrite the kind.
  return (ticks & kTicksMask) | static_cast<std::int64_t>(static_cast<std::uint64_t>(kind_) << kKindShift);
}

DateTime DateTime::FromBinary(std::int64_t binary) {
  std::int64_t ticks = binary & kTicksMask;
  // Local is 2, which lands in the sign bit, so a number that isn't negative is unspecified or
  // UTC.
  if (binary >= 0) return DateTime(ticks, static_cast<DateTimeKind>(binary >> kKindShift));
  // East of Greenwich the first hours of the calendar lie before tick 0 in UTC, and were stored wrapped.
  if (ticks > kTicksMask - TimeSpan::kTicksPerDay) ticks -= kTicksMask + 1;
  // The extra day admits local times west of Greenwich, whose last hours lie past kMaxTicks in
  // UTC.
  if (ticks > kMaxTicks + TimeSpan::kTicksPerDay) throw ArgumentOutOfRangeError("binary");
  return LocalAt(ticks);
}

std::string DateTime::ToString() const {
  const std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
  if (kind_ != DateTimeKind::Local) return kind_ == DateTimeKind::Utc ? text + 'Z' : text;
  // The sign is taken from the whole offset because the hours alone would lose it: -30 minutes
  // prints as -00:30.
  const std::int64_t minutes = OffsetOfLocal(ticks_) / TimeSpan::kTicksPerMinute;
  return Format("{0}{1}{2:00}:{3:00}", text, minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                std::abs(minutes) % 60);
}

std::string DateTime::ToString(std::string_view pattern) const {
  if (pattern.empty()) return ToString();
  std::string text;
  for (Scanner scanner(pattern); !scanner.AtEnd();) {
    // A missing closing quote is accepted; the quoted text then runs to the end of the pattern.
    if (scanner.Take('\'')) {
      text += scanner.TakeWhile([](char c) { return c != '\''; });
      scanner.Take('\'');
    } else {
      text +=
          FormatField(*this, scanner.TakeWhile([letter = scanner.Peek()](char c) { return c == letter; }));
    }
  }
  return text;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  Scanner scanner(Trim(text));
  const auto midnight = TakeDate(scanner);
  if (midnight && scanner.AtEnd()) return DateTime(*midnight);
  // After a date, "T" or white space must come before the time. Without a date the scanner is
  // still at the start.
  if (midnight && !scanner.Take('T') && !scanner.TakeWhiteSpace()) return std::nullopt;
  const auto clock = TakeClock(scanner);
  if (!clock) return std::nullopt;
  return InZone((midnight ? *midnight : Today().Ticks()) + *clock, scanner.Rest());
}

// With an offset of +01:00, a `now` of 14:00 that isn't UTC is stored as 13:00. `active` is set
// last, so that readers don't find the clock switched on before its time and offset are in place.
ManualWallClock::ManualWallClock(DateTime now, TimeSpan utcOffset) {
  if (manualClock.active) throw InvalidOperationError("The wall clock is already under manual control.");
  manualClock.utcTicks = (now.Kind() == DateTimeKind::Utc ? now : now - utcOffset).Ticks();
  SetUtcOffset(utcOffset);
  manualClock.active = true;
}

ManualWallClock::~ManualWallClock() { manualClock.active = false; }

void ManualWallClock::Advance(TimeSpan span) { manualClock.utcTicks += span.Ticks(); }

void ManualWallClock::SetUtcOffset(TimeSpan utcOffset) { manualClock.offsetTicks = utcOffset.Ticks(); }

}  // namespace platform
