/*
 * Runs a list of tweeners side by side and turns their ends into the end of the tween. Add fills
 * _tweeners; a start hands them to _playingTweeners, which completion and kill then drain, and the
 * run is over when it is empty. Settings, sums and Goto go to every added tweener, playing or not.
 */
#include "framework/tween/interpolation_tween.h"

#include <algorithm>

namespace Vandrel {

using namespace platform;

void InterpolationTween::Add(const TweenerPtr& tweener) {
  if (!tweener) throw ArgumentNullError("Tried to Add a null ITweener on InterpolationTween");
  if (tweener->IsPlaying()) {
    throw ArgumentNullError("Tried to Add a ITweener on InterpolationTween but it was already playing");
  }
  if (std::ranges::find(_tweeners, tweener) != _tweeners.end()) {
    throw ArgumentNullError("Tried to Add a ITweener on InterpolationTween but it was already added");
  }
  // The start passes on time scale and ease but not the time mode, so a tweener added after the
  // mode was set has to get it here.
  tweener->SetTimeMode(GetTimeMode());
  _tweeners.push_back(tweener);
  _cachedCalculatedDuration.reset();
}

void InterpolationTween::OnTweenStart(bool) {
  const auto start = [this](ITweener& tweener) {
    // Set before Start so that the run begins with them, also for a tweener added after the
    // tween's own setters were called.
    tweener.SetTimeScale(TimeScale());
    tweener.SetEase(EaseFunction);
    tweener.Start();
  };
  _playingTweeners.Assign(_tweeners);
  // A tweener can finish within Start; when all of them do, the run ends here and not in an
  // update.
  if (_playingTweeners.Sweep(start) && _playingTweeners.Empty()) EndRunInStart();
}

void InterpolationTween::OnTweenKill() { _playingTweeners.Drain(std::mem_fn(&ITweener::Kill)); }

void InterpolationTween::OnTweenComplete() {
  // When a setter completes the tween during its start, some tweeners have no values to blend yet.
  const auto complete = [](ITweener& tweener) {
    if (tweener.IsPlaying()) tweener.Complete();
  };
  if (_playingTweeners.Drain(complete)) NewMarkCompleted();
}

void InterpolationTween::OnTweenReset(bool, ResetMode loopResetMode) {
  _playingTweeners.VisitBackwards(_tweeners, [&](ITweener& tweener) { tweener.Reset(loopResetMode); });
}

void InterpolationTween::OnEaseDelegateChange(const EaseDelegate& easeFunction) {
  for (const auto& tweener : _tweeners) tweener->SetEase(easeFunction);
  // Kept because the next start gives it to the tweeners again.
  EaseFunction = easeFunction;
}

void InterpolationTween::OnTimeScaleChange(float timeScale) {
  for (const auto& tweener : _tweeners) tweener->SetTimeScale(timeScale);
}

void InterpolationTween::OnTimeModeChange(TimeMode timeMode) {
  for (const auto& tweener : _tweeners) tweener->SetTimeMode(timeMode);
}

float InterpolationTween::OnGetDuration() const {
  if (!_cachedCalculatedDuration) _cachedCalculatedDuration = SumOver(_tweeners, &ITweener::Duration);
  return *_cachedCalculatedDuration;
}

float InterpolationTween::OnGetElapsed() const { return SumOver(_tweeners, &ITweener::Elapsed); }

void InterpolationTween::OnGoto(float elapsed) {
  // Every tweener gets the same number of seconds, not a share of its own duration.
  for (const auto& tweener : _tweeners) tweener->Goto(elapsed);
}

}  // namespace Vandrel
