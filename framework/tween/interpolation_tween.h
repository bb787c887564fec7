// The kind of tween that moves values: it runs its tweeners side by side and ends with the last of them.
#pragma once

#include <optional>
#include <vector>

#include "framework/tween/running_parts.h"
#include "framework/tween/tween.h"

namespace Vandrel {

class InterpolationTween : public Tween {
 public:
  // Throws the argument-null error for a tweener that is missing, playing or already added.
  void Add(const TweenerPtr& tweener);

  void OnTweenUpdate() override {
    Advance([](ITweener& tweener) { tweener.Update(); });
  }
  void OnEaseDelegateChange(const EaseDelegate& easeFunction) override;
  void OnTimeScaleChange(float timeScale) override;
  void OnTimeModeChange(TimeMode timeMode) override;
  float OnGetDuration() const override;
  float OnGetElapsed() const override;
  void OnGoto(float elapsed) override;

 protected:
  // One beat, in which `update` advances a tweener.
  template <class Update>
  void Advance(Update update) {
    if (ValidateDelay()) return;
    if (_playingTweeners.Sweep(update) && _playingTweeners.Empty()) NewMarkCompleted();
  }

 private:
  void OnTweenStart(bool isCompletingInstantly) override;
  void OnTweenKill() override;
  void OnTweenComplete() override;
  void OnTweenReset(bool kill, ResetMode loopResetMode) override;

  RunningParts<ITweener> _playingTweeners;
  std::vector<TweenerPtr> _tweeners;
  mutable std::optional<float> _cachedCalculatedDuration;
};

// An interpolation tween that holds its one tweener in its own memory, so that a step finds the two together.
template <class TweenerType>
class SoloInterpolationTween final : public InterpolationTween {
 public:
  template <class... Args>
  explicit SoloInterpolationTween(Args&&... args) : tweener_(std::forward<Args>(args)...) {
    Add(TweenerPtr(TweenerPtr(), &tweener_));  // Shares no ownership: the tweener ends with the tween.
  }

  // Its own tweener is advanced without a virtual call, in one piece of code.
  [[gnu::flatten]] void OnTweenUpdate() override {
    Advance([this](ITweener& tweener) {
      if (&tweener == &tweener_) {
        tweener_.TweenerType::Update();
      } else {
        tweener.Update();
      }
    });
  }

 private:
  TweenerType tweener_;
};

}  // namespace Vandrel
