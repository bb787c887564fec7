// A signed length of time, counted in ticks of 100 ns.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whatever would leave the range of the tick count throws OverflowError.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  TimeSpan(int hours, int minutes, int seconds);

  static constexpr TimeSpan Zero() { return {}; }
  // To the nearest tick.
  static TimeSpan FromSeconds(double count) { return FromUnits(count, kTicksPerSecond); }
  static TimeSpan FromHours(double count) { return FromUnits(count, kTicksPerHour); }
  static TimeSpan FromDays(double count) { return FromUnits(count, kTicksPerDay); }
  static TimeSpan FromUnits(double count, std::int64_t ticksPerUnit);

  constexpr std::int64_t Ticks() const { return ticks_; }

  // The fields of the clock form: cut toward zero, each with the span's sign.
  int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

  double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const { return Zero() - *this; }
  auto operator<=>(const TimeSpan&) const = default;

  // [-][d.]hh:mm:ss[.fffffff]
  std::string ToString() const;
  // The form above, in which the seconds may be left out; or whole days alone.
  static std::optional<TimeSpan> TryParse(std::string_view text);

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace platform
