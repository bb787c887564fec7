/*
 * Adds up frame time in a coroutine until the duration is reached, then calls back and either ends
 * or begins another round. The coroutine shares the Timer that Register fills in, and through its
 * handle notices when onUpdate has cancelled it, so that no completion follows.
 */
#include "platform/kits/timing/timer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/log.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

Task<> Run(float duration, Action<> onComplete, TimerOptions options, std::shared_ptr<const Timer> self) {
  double elapsed = 0;
  for (;;) {
    co_await NextFrame();
    elapsed += options.useRealTime ? Time::UnscaledDelta() : Time::Delta();
    Guarded([&] { options.onUpdate(std::min(static_cast<float>(elapsed), duration)); });
    if (elapsed < duration || self->IsDone()) continue;
    Guarded(onComplete);
    if (!options.isLooped) co_return;
    // The surplus carries over: a 2 s round found at 5 s goes on from 1, with one completion for
    // both rounds. A zero duration must stay out of fmod, which would give NaN.
    elapsed = duration > 0 ? std::fmod(elapsed, duration) : 0;
  }
}

}  // namespace

Timer Timer::Register(float duration, Action<> onComplete, TimerOptions options) {
  if (options.owner && !*options.owner) return {};
  const auto timer = std::make_shared<Timer>();
  Task<> task = Run(duration, std::move(onComplete), options, timer);
  timer->routine_ =
      options.owner ? StartAsync(**options.owner, std::move(task)) : StartAsync(std::move(task));
  return *timer;
}

}  // namespace platform
