// ConvertUtil: dates and durations.
#include <algorithm>
#include <optional>

#include "framework/util/convert_fallback.h"
#include "framework/util/convert_util.h"
#include "platform/core/scanner.h"
#include "platform/core/value_text.h"

namespace Vandrel::ConvertUtil {
namespace {

using namespace platform;
using detail::OrZero;

// One unit's length in ticks and its accepted spellings, split at single spaces and written in
// lower case, because ReadQuantity lowers the input before it compares.
struct Unit {
  std::int64_t ticks;
  std::string_view words;
};

constexpr Unit kUnits[] = {
    {1, "t tick ticks"},
    {TimeSpan::kTicksPerMillisecond, "ms millisecond milliseconds"},
    {TimeSpan::kTicksPerSecond, "s sec secs second seconds"},
    {TimeSpan::kTicksPerMinute, "m min mins minute minutes"},
    {TimeSpan::kTicksPerHour, "h hour hours"},
    {TimeSpan::kTicksPerDay, "d day days"},
};

// Digits with an optional fraction, white space, then a unit's word.
std::optional<TimeSpan> ReadQuantity(std::string_view text) {
  Scanner scanner(text);
  // Refuses a sign, a leading point and a point without digits behind it, so "-5 s", ".5 s" and
  // "1. s" are no quantities.
  if (scanner.TakeDigits().empty() || (scanner.Take('.') && scanner.TakeDigits().empty()))
    return std::nullopt;
  const std::string_view number = text.substr(0, text.size() - scanner.Rest().size());
  if (!scanner.TakeWhiteSpace()) return std::nullopt;
  const std::string word = ToLower(scanner.Rest());
  for (const Unit& unit : kUnits) {
    // Compares whole words, so "m" does not match "ms". Anything behind the unit makes the match
    // fail, which is why ToTime trims the text first.
    if (std::ranges::count(Split(unit.words, ' '), word) == 0) continue;
    // Ticks are read as a whole number; other units are scaled, so "1.5 min" gives 90 seconds.
    return unit.ticks == 1 ? TimeSpan(ToLong(number)) : TimeSpan::FromUnits(ToDouble(number), unit.ticks);
  }
  return std::nullopt;
}

// A duration is not cut to one day: 25 hours stay 25 hours.
TimeSpan TimeOfDay(const Value& value) {
  const auto* span = value.TryAs<TimeSpan>();
  return span ? *span : ToDate(value).TimeOfDay();
}

}  // namespace

DateTime ToDate(const Value& value) {
  if (const auto* date = value.TryAs<DateTime>()) return *date;
  // Text that can't be read gives the default DateTime, not an error.
  return DateTime::TryParse(ValueText(value)).value_or(DateTime());
}

DateTime ToDate(const Value& day, const Value& secondsIntoDay) {
  // Date() drops the day's own time before the offset is added. The offset may take any form
  // ToTime knows, such as "90 s".
  return OrZero([&] { return ToDate(day).Date() + ToTime(secondsIntoDay); });
}

TimeSpan ToTime(const Value& value) {
  if (const auto* span = value.TryAs<TimeSpan>()) return *span;
  return OrZero([&] {
    // Numbers come first, so a bare "90" means 90 seconds. Only then are a number with a unit and
    // the clock form tried, and text that fits none gives zero.
    if (IsNumeric(value)) return TimeSpan::FromSeconds(ToDouble(value));
    const std::string text = ValueText(value);
    const auto quantity = ReadQuantity(Trim(text));
    return quantity ? *quantity : TimeSpan::TryParse(text).value_or(TimeSpan());
  });
}

int TimeOfDayToSeconds(const Value& value) {
  // The integer division drops a part of a second, so 1.9 seconds give 1. A count beyond the range
  // of int gives 0.
  return OrZero([&] { return ConvertTo<int>(TimeOfDay(value).Ticks() / TimeSpan::kTicksPerSecond); });
}

// Unlike the seconds, minutes and hours keep their fraction: 90 seconds are 1.5 minutes.
double TimeOfDayToMinutes(const Value& value) { return TimeOfDay(value).TotalMinutes(); }

double TimeOfDayToHours(const Value& value) { return TimeOfDay(value).TotalHours(); }

}  // namespace Vandrel::ConvertUtil
