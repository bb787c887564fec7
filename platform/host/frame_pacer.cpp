#include "platform/host/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace platform {
namespace {

constexpr int kFallbackRate = 60;

}  // namespace

float FramePacer::Tick() {
  const Clock::time_point before = std::exchange(lastTick_, Clock::now());
  return std::chrono::duration<float>(lastTick_ - before).count();
}

void FramePacer::Restart() { due_ = lastTick_ = Clock::now(); }

void FramePacer::Wait(int targetRate, int refreshRate, bool presented) {
  double rate = targetRate > 0 ? targetRate : refreshRate > 0 ? refreshRate : kFallbackRate;
  // Where the display sets the pace, two clocks at nearly one rate would beat and drop frames. Ours runs a
  // little fast then, and only bites when the driver does not wait after all.
  // A frame that was not presented waited for no display, so the clock keeps the display's own pace.
  if (presented && refreshRate > 0 && refreshRate <= rate + 1) rate *= 1.03;
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / rate));
  // A late frame is not made up for by rushing the next ones.
  due_ = std::max(due_ + period, Clock::now());
  std::this_thread::sleep_until(due_);
}

}  // namespace platform
