// Callbacks after an amount of time, once or over and over:
//
//   timer_ = Timer::Register(2, {this, &Fuse::Burn}, {.isLooped = true, .owner = this});
//   timer_.Cancel();
#pragma once

#include <optional>

#include "platform/core/delegate.h"
#include "platform/scene/routine.h"

namespace platform {

struct TimerOptions {
  Action<float> onUpdate;  // Every frame, with the seconds that have passed in this round.
  bool isLooped = false;
  bool useRealTime = false;
  std::optional<Ref<Object>> owner;  // The timer ends when this is destroyed.
};

// A handle that may be copied or dropped; the timer runs regardless. A callback that throws is logged.
class Timer {
 public:
  // A looped timer keeps its rhythm across frames, but completes at most once in each.
  static Timer Register(float duration, Action<> onComplete, TimerOptions options = {});

  void Cancel() const { routine_.Stop(); }
  bool IsDone() const {
    return !routine_.IsRunning();
  }  // Completed, cancelled, orphaned or never registered.

 private:
  RoutineHandle routine_;
};

}  // namespace platform
