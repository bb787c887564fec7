// What a group and a sequence share: child tweens that the container, not the manager, drives.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/tween/running_parts.h"
#include "framework/tween/tween.h"

namespace Vandrel {

namespace TweenUtils {
// A container takes a tween that neither plays nor has a container yet, and that does not hold `toAddAt`.
bool CanAddTween(const ITween* toAddAt, const ITween* tweenToAdd);
}  // namespace TweenUtils

class ContainerTween : public Tween {
 public:
  bool Contains(const Tween& tween) const final;

  // Settings reach the children's hooks; the children's own time scale and time mode stay as they are.
  void OnEaseDelegateChange(const EaseDelegate& easeFunction) final;
  void OnTimeScaleChange(float timeScale) final;
  void OnTimeModeChange(TimeMode timeMode) final;
  float OnGetDuration() const final;
  float OnGetElapsed() const final;
  int OnGetTweensCount() const final;
  int OnGetPlayingTweensCount() const final;

 protected:
  // Throws the argument-null error with `nullText` unless `tween` is a Tween.
  static std::shared_ptr<Tween> AsChild(const TweenPtr& tween, const char* nullText);
  static void CompleteChild(Tween& child);
  void Adopt(std::shared_ptr<Tween> child);

  void OnTweenKill() final;
  void OnTweenReset(bool kill, ResetMode loopResetMode) final;

  std::vector<std::shared_ptr<Tween>> _tweens;
  RunningParts<Tween> _playingTweens;
  mutable std::optional<float> _cachedCalculatedDuration;
};

}  // namespace Vandrel
