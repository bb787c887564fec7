/*
 * Opens the file that the environment names once and writes it a line for each frame, from the
 * marks that the header's inline methods leave.
 */
#include "platform/host/frame_log.h"

#include <cstdlib>

#include "platform/core/log.h"
#include "platform/core/text.h"

namespace platform {

FrameLog::FrameLog() : file_(nullptr, std::fclose) {
  const char* path = std::getenv("LOOSE_ENDS_FRAME_LOG");
  if (!path || !*path) return;
  file_.reset(std::fopen(path, "w"));
  if (!file_) Log::Warning("Could not write the frame log to " + Escape(path));
}

void FrameLog::Write() {
  const auto milliseconds = [](Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
  };
  const Clock::time_point end = Clock::now();
  // Spans come from the steady clock; the stamp needs the system clock.
  const double now =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::fprintf(file_.get(), "%.6f %.3f %.3f\n", now, milliseconds(workEnd_ - begin_),
               milliseconds(end - workEnd_));
  // Flushed line by line, so a reader outside sees each frame as it ends.
  std::fflush(file_.get());
}

}  // namespace platform
