// What users of the tween engine hold. A tween does nothing until it is played:
//
//   TweenLocalScale(transform, Vector3::One(), 0.2f)->SetEase(Ease::OutBack)->OnComplete(done)->Play();
//
// It lives as long as its creator, its container or the manager (while it plays) holds it. A callback that
// needs its own tween captures a plain or weak pointer: a TweenPtr would keep the tween alive for ever.
#pragma once

#include <memory>

#include "framework/runtime/modes.h"
#include "framework/tween/ease.h"
#include "framework/tween/reset_mode.h"
#include "platform/core/cancellation.h"
#include "platform/core/delegate.h"
#include "platform/core/task.h"

namespace Vandrel {

class ITween;
using TweenPtr = std::shared_ptr<ITween>;
using TweenCallback = platform::Action<>;

class ITween {
 public:
  virtual ~ITween() = default;

  virtual float TimeScale() const = 0;
  virtual int Loops() const = 0;
  virtual ResetMode LoopResetMode() const = 0;
  virtual TimeMode GetTimeMode() const = 0;
  virtual UpdateMode GetUpdateMode() const = 0;
  virtual bool IsPlaying() const = 0;
  virtual bool IsCompleted() const = 0;  // Also after a kill.

  // Each replaces every handler of its callback. A loop boundary runs them in the order reset, kill,
  // complete-or-kill, start, late start, loop.
  virtual TweenPtr OnTimeScaleChanged(platform::Action<float> onTimeScaleChange) = 0;
  virtual TweenPtr OnStart(TweenCallback onStart) = 0;
  virtual TweenPtr OnStartLate(TweenCallback onStart) = 0;  // After the start values have been read.
  virtual TweenPtr OnLoop(TweenCallback onLoop) = 0;
  virtual TweenPtr OnReset(TweenCallback onReset) = 0;
  virtual TweenPtr OnComplete(TweenCallback onComplete) = 0;
  virtual TweenPtr OnKill(TweenCallback onKill) = 0;
  virtual TweenPtr OnCompleteOrKill(TweenCallback onCompleteOrKill) = 0;

  // Seconds of one run. Parts that run side by side count one after another.
  virtual float GetDuration() const = 0;
  virtual float GetElapsed() const = 0;
  virtual float GetNormalizedProgress() const = 0;
  virtual int GetTweensCount() const = 0;
  virtual int GetPlayingTweensCount() const = 0;

  // A new tween is linear, unscaled, advanced per frame, and has no loops and no delay.
  virtual TweenPtr SetTimeScale(float timeScale, TimeMode timeMode = TimeMode::Unscaled) = 0;
  virtual TweenPtr SetUpdateMode(UpdateMode updateMode) = 0;
  virtual TweenPtr SetEase(Ease ease) = 0;
  virtual TweenPtr SetEase(const OptionalCurve& animationCurve) = 0;
  virtual TweenPtr SetEase(const Interpolator& interpolator) = 0;
  // `loops` counts the runs after the first; a negative count never ends.
  virtual TweenPtr SetLoops(int loops, ResetMode resetMode = ResetMode::InitialValues) = 0;
  virtual TweenPtr Delay(float timeDelay) = 0;  // Waited again in every run.

  virtual void Complete() = 0;
  virtual void Kill() = 0;
  virtual void Reset(bool kill, ResetMode resetMode = ResetMode::InitialValues) = 0;
  virtual void Replay() = 0;
  virtual void Play() = 0;
  virtual void Pause() = 0;
  // Ends at the next complete-or-kill callback. Cancelling the token, then or later, kills the tween.
  virtual platform::Task<> AwaitCompleteOrKill(const platform::CancellationToken& cancellationToken = {}) = 0;
  // Seconds into the run; for a group, a fraction of each child's duration.
  virtual void Goto(float elapsed) = 0;
};

// Steps that run one after another. A tween that plays or already has a container is ignored.
class ISequence : public virtual ITween {
 public:
  virtual void Append(const TweenPtr& tween) = 0;
  // Joins made in a row form one step after the last appended one, and run side by side.
  virtual void Join(const TweenPtr& tween) = 0;
  // A callback step holds the sequence for one beat.
  virtual void AppendCallback(platform::Action<> callback, bool callIfCompletingInstantly = true) = 0;
  virtual void JoinCallback(platform::Action<> callback, bool callIfCompletingInstantly = true) = 0;
  virtual void AppendResetableCallback(platform::Action<> callback, platform::Action<> reset,
                                       bool callIfCompletingInstantly = true) = 0;
  virtual void JoinResetableCallback(platform::Action<> callback, platform::Action<> reset,
                                     bool callIfCompletingInstantly = true) = 0;
};

}  // namespace Vandrel
