/*
 * Does checked arithmetic on tick counts and turns them into clock text and back. TryParse settles
 * the sign and the days on a Scanner, leaves the hours, minutes and seconds to TakeClock, then
 * joins the two tick counts. Arithmetic out of range throws, whereas text out of range gives
 * nullopt.
 */
#include "platform/core/time_span.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/error.h"
#include "platform/core/format.h"
#include "platform/core/parse.h"
#include "platform/core/scanner.h"

namespace platform {
namespace {

constexpr std::size_t kFractionDigits = 7;

std::optional<int> TakeBelow(Scanner& scanner, int limit) {
  const auto number = TryParseInt(scanner.TakeDigits());
  return number && *number < limit ? number : std::nullopt;
}

// h:mm[:ss[.fffffff]] up to the end of the text, in ticks.
std::optional<std::int64_t> TakeClock(Scanner& scanner) {
  const auto hours = TakeBelow(scanner, 24);
  const auto minutes = scanner.Take(':') ? TakeBelow(scanner, 60) : std::nullopt;
  const bool hasSeconds = scanner.Take(':');
  const auto seconds = hasSeconds ? TakeBelow(scanner, 60) : 0;
  std::string fraction(hasSeconds && scanner.Take('.') ? scanner.TakeDigits() : "0");
  if (!hours || !minutes || !seconds || fraction.empty() || !scanner.AtEnd()) return std::nullopt;
  // Padding on the right scales the digits to ticks: "5" becomes 5000000, half a second. Digits
  // past the seventh are cut off, not rounded.
  fraction.resize(kFractionDigits, '0');
  return TimeSpan(*hours, *minutes, *seconds).Ticks() + ParseInt(fraction);
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
  const std::int64_t total = std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds;
  if (__builtin_mul_overflow(total, kTicksPerSecond, &ticks_)) throw OverflowError();
}

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
  const double ticks = std::round(count * static_cast<double>(ticksPerUnit));
  // The negated test also catches NaN, for which a plain >= would be false.
  if (!(std::abs(ticks) < 0x1p63)) throw OverflowError();
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  if (__builtin_add_overflow(ticks_, other.ticks_, &other.ticks_)) throw OverflowError();
  return other;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  if (__builtin_sub_overflow(ticks_, other.ticks_, &other.ticks_)) throw OverflowError();
  return other;
}

std::string TimeSpan::ToString() const {
  // The sign is written once and each field made positive by itself; negating the whole count
  // would overflow for the lowest one.
  std::string text = ticks_ < 0 ? "-" : "";
  if (Days() != 0) text += Format("{0}.", std::abs(Days()));
  text += Format("{0:00}:{1:00}:{2:00}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
  if (const auto fraction = ticks_ % kTicksPerSecond) text += Format(".{0:0000000}", std::abs(fraction));
  return text;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
  Scanner scanner(Trim(text));
  const int sign = scanner.Take('-') ? -1 : 1;

  // Looks ahead on a copy, since the first digits may be days or hours. In "12:30" neither a dot
  // nor the end follows them, so the original scanner reads 12 again as hours.
  Scanner afterDays = scanner;
  auto days = TryParseInt(afterDays.TakeDigits());
  std::optional<std::int64_t> clock = 0;
  if (afterDays.Take('.')) {
    clock = TakeClock(afterDays);
  } else if (!afterDays.AtEnd()) {
    days = 0;
    clock = TakeClock(scanner);
  }

  std::int64_t ticks = 0;
  // Signing both parts before adding lets the lowest tick count be read, which has no positive
  // counterpart.
  if (!days || !clock || __builtin_mul_overflow(sign * *days, kTicksPerDay, &ticks) ||
      __builtin_add_overflow(ticks, sign * *clock, &ticks))
    return std::nullopt;
  return TimeSpan(ticks);
}

}  // namespace platform
