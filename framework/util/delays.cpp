/*
 * Runs callbacks after a wait, and offers routines that pause or make a renderer blink. Delay and
 * DelayRealtime start the same CallAfter routine on the owning component and differ only in the
 * kind of pause. AttachTimer passes its owner on to the timer instead.
 */
#include "framework/util/delays.h"

#include "framework/runtime/routine.h"
#include "platform/scene/time.h"

namespace Vandrel::C {

using namespace platform;

namespace {

// The action is taken by value, so it lives in the routine until the pause is over.
template <class Pause>
Task<> CallAfter(float delay, Action<> action) {
  co_await Pause(delay);
  action();
}

}  // namespace

void Delay(Component* behaviour, float delay, Action<> action) {
  StartRoutine(Deref(behaviour), CallAfter<WaitForSeconds>(delay, std::move(action)));
}

void DelayRealtime(Component* behaviour, float delay, Action<> action) {
  StartRoutine(Deref(behaviour), CallAfter<WaitForRealSeconds>(delay, std::move(action)));
}

Timer AttachTimer(Component* behaviour, float duration, Action<> onComplete, Action<float> onUpdate,
                  bool isLooped, bool useRealTime) {
  return Timer::Register(duration, std::move(onComplete),
                         {std::move(onUpdate), isLooped, useRealTime, Ref<Object>(Deref(behaviour))});
}

Task<> ExecuteDelay(float delay, ETimeScale timeScale) {
  // The step runs once NextFrame resumes, so it adds the delta of the frame just entered. A delay
  // of 0 or less waits for no frame.
  for (float elapsed = 0; elapsed < delay; elapsed += AdjustDeltaTime(Time::Delta(), timeScale))
    co_await NextFrame();
}

Task<> Flicker(Ref<Renderer> renderer, Color initialColor, Color flickerColor, float flickerSpeed,
               float flickerDuration) {
  if (!renderer || Vector4(initialColor - flickerColor).SqrMagnitude() < kTinyLength * kTinyLength) co_return;
  if (!renderer->OwnMaterial().HasProperty(Material::MainColorId())) co_return;

  // The time is checked between cycles only, so the last one may overrun: 0.2 s per colour and a
  // duration of 0.5 s take about 0.8 s.
  for (const double stop = Time::Now() + flickerDuration; Time::Now() < stop;) {
    renderer->OwnMaterial().SetColor(flickerColor);
    co_await Routine::WaitFor(flickerSpeed);
    if (!(flickerSpeed > 0)) co_await NextFrame();  // Or the clock would never reach `stop`.
    renderer->OwnMaterial().SetColor(initialColor);
    co_await Routine::WaitFor(flickerSpeed);
  }
  renderer->OwnMaterial().SetColor(initialColor);
}

}  // namespace Vandrel::C
