/*
 * Counts steady-clock time in whole 100-nanosecond ticks; the division drops any remainder.
 */
#include "platform/core/stopwatch.h"

#include <chrono>

namespace platform {

TimeSpan Stopwatch::Uptime() {
  constexpr std::chrono::nanoseconds kTick(100);
  return TimeSpan(std::chrono::steady_clock::now().time_since_epoch() / kTick);
}

}  // namespace platform
