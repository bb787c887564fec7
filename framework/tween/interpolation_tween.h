// The kind of tween that moves values: it runs its tweeners side by side and ends with the last of them.
#pragma once

#include <optional>
#include <vector>

#include "framework/tween/running_parts.h"
#include "framework/tween/tween.h"

namespace Vandrel {

class InterpolationTween final : public Tween {
 public:
  // Throws the argument-null error for a tweener that is missing, playing or already added.
  void Add(const TweenerPtr& tweener);

  void OnTweenUpdate() override;
  void OnEaseDelegateChange(const EaseDelegate& easeFunction) override;
  void OnTimeScaleChange(float timeScale) override;
  void OnTimeModeChange(TimeMode timeMode) override;
  float OnGetDuration() const override;
  float OnGetElapsed() const override;
  void OnGoto(float elapsed) override;

 private:
  void OnTweenStart(bool isCompletingInstantly) override;
  void OnTweenKill() override;
  void OnTweenComplete() override;
  void OnTweenReset(bool kill, ResetMode loopResetMode) override;

  RunningParts<ITweener> _playingTweeners;
  std::vector<TweenerPtr> _tweeners;
  mutable std::optional<float> _cachedCalculatedDuration;
};

}  // namespace Vandrel
