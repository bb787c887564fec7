// Steps of a sequence that move nothing: an action, an action that can be undone, and a pause. None takes a
// delay: Delay throws the not-implemented error.
#pragma once

#include "framework/tween/tween.h"

namespace Vandrel {

// Runs an action and completes, all within its start.
class CallbackTween : public Tween {
 public:
  explicit CallbackTween(platform::Action<> action, bool callIfCompletingInstantly = true)
      : _action(std::move(action)), _callIfCompletingInstantly(callIfCompletingInstantly) {}

  TweenPtr Delay(float seconds) override;
  float OnGetDuration() const final { return 0; }
  float OnGetElapsed() const final { return 0; }

 private:
  bool Loopable() const final { return false; }
  void OnTweenStart(bool isCompletingInstantly) final;
  void OnTweenStartLoop(ResetMode) final {}

  platform::Action<> _action;
  bool _callIfCompletingInstantly;
};

class ResetableCallbackTween final : public CallbackTween {
 public:
  ResetableCallbackTween(platform::Action<> action, platform::Action<> resetAction,
                         bool callIfCompletingInstantly = true)
      : CallbackTween(std::move(action), callIfCompletingInstantly), _resetAction(std::move(resetAction)) {}

  TweenPtr Delay(float seconds) override;

 private:
  void OnTweenReset(bool, ResetMode) override { _resetAction(); }

  platform::Action<> _resetAction;
};

// The base's delay fields serve as its length and its clock.
class WaitTween final : public Tween {
 public:
  explicit WaitTween(float duration) { timeDelay = duration; }

  TweenPtr Delay(float seconds) override;
  void OnTweenUpdate() override;
  float OnGetDuration() const override { return timeDelay; }
  float OnGetElapsed() const override { return elapsedDelay; }
  void OnGoto(float elapsed) override { elapsedDelay = elapsed; }

 private:
  void OnTweenStart(bool) override { elapsedDelay = 0; }
  void OnTweenComplete() override;
};

}  // namespace Vandrel
