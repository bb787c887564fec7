/*
 * Counts time down and tells listeners about it. SetTime stores and shows a time, StartTimer sets
 * the count going, and OnStep takes off each frame's share until nothing is left. It then stops
 * the timer and raises timerComplete.
 */
#include "game/tools/timers.h"

#include "platform/core/format.h"
#include "platform/core/numeric.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace Quenbrask::Tools {

void DisableAfterTime::Describe(TypeBuilder<DisableAfterTime>& type) {
  // The method's name must match the string that OnEnable hands to Invoke.
  type.Field("wait", &DisableAfterTime::wait)
      .Method("DisableSceneObject", &DisableAfterTime::DisableSceneObject);
}

void Timer::Describe(TypeBuilder<Timer>& type) {
  type.Field("timeRemaining", &Timer::timeRemaining)
      .Field("timerIsRunning", &Timer::timerIsRunning)
      .Field("timerText", &Timer::timerText)
      .Method("SetTime", &Timer::SetTime)
      .Method("StartTimer", &Timer::StartTimer)
      .Method("StopTimer", &Timer::StopTimer)
      .Method("ResetTimer", &Timer::ResetTimer);
}

// Without `start` a running timer simply goes on from the new time, and a stopped one stays
// stopped.
void Timer::SetTime(float time, bool start) {
  timeRemaining = time;
  ShowTime();
  if (start) StartTimer();
}

void Timer::StartTimer() {
  tweenTimer.Complete();
  tweenTimer = tween::PunchScale(timerText->GetTransform(), Vector3::One() * 0.1f, 1, 0, 0)
                   .SetEase(tween::Ease::OutBack)
                   .SetLoops(tween::kEndless)
                   .SetOwner(this);
  // Set before timerStart, so that a listener which stops the timer has the last word.
  timerIsRunning = true;
  timerStart();
}

void Timer::StopTimer() {
  timerText->GetTransform().SetLocalScale(Vector3::One());
  tweenTimer.Complete();
  timerIsRunning = false;
}

void Timer::ResetTimer() {
  timeRemaining = kDefaultSeconds;
  timerIsRunning = false;
}

void Timer::OnStep() {
  if (!timerIsRunning) return;
  if (timeRemaining > 0) {
    // The last tick can be below zero: with 0.01 left and a frame of 0.02, listeners get -0.01,
    // and completion follows in the next frame.
    timeRemaining -= Time::Delta();
    timerTick(timeRemaining);
    ShowTime();
  } else {
    // Stopping comes first, so a listener of timerComplete can start the timer again without being
    // undone.
    StopTimer();
    timerComplete();
  }
}

void Timer::ShowTime() {
  const int seconds = SaturatingCast(timeRemaining);
  // 125 seconds show as 02:05. Minutes are not carried into hours, so 3600 seconds show as 60:00.
  timerText->SetText(Format("{0:00}:{1:00}", seconds / 60, seconds % 60));
}

}  // namespace Quenbrask::Tools
