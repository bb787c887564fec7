// The real clock: measures frames, and holds them to a rate.
#pragma once

#include <chrono>

namespace platform {

class FramePacer {
 public:
  // Seconds since the last call, or since Restart.
  float Tick();
  // Forgets the time that has passed, as after a pause.
  void Restart();
  // Sleeps out the rest of the frame. A rate of 0 or less is the display's; `refreshRate` is 0 when
  // presenting does not wait for the display. `presented` tells whether this frame was.
  void Wait(int targetRate, int refreshRate, bool presented = true);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point lastTick_ = Clock::now();
  Clock::time_point due_ = lastTick_;
};

}  // namespace platform
