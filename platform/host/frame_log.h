// A line a frame, for measuring the real program from outside. Off unless LOOSE_ENDS_FRAME_LOG names a
// file; then each frame appends when it ended (seconds since 1970), and the milliseconds that it worked and
// that it then slept.
#pragma once

#include <chrono>
#include <cstdio>
#include <memory>

namespace platform {

class FrameLog {
 public:
  FrameLog();

  void FrameBegins() {
    if (file_) begin_ = Clock::now();
  }
  void WorkEnds() {
    if (file_) workEnd_ = Clock::now();
  }
  void FrameEnds() {
    if (file_) Write();
  }

 private:
  using Clock = std::chrono::steady_clock;

  void Write();

  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
  Clock::time_point begin_, workEnd_;
};

}  // namespace platform
