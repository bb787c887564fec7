// Real elapsed time, for measuring. Neither the time scale nor a change of the wall clock touches it.
#pragma once

#include <cstdint>

#include "platform/core/time_span.h"

namespace platform {

// Runs from the moment it is made.
class Stopwatch {
 public:
  TimeSpan Elapsed() const { return Uptime() - start_; }
  std::int64_t ElapsedMilliseconds() const { return Elapsed().Ticks() / TimeSpan::kTicksPerMillisecond; }

 private:
  static TimeSpan Uptime();

  TimeSpan start_ = Uptime();
};

}  // namespace platform
