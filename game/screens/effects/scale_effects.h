// Growing in and pulsing. Both start over whenever their object is enabled.
#pragma once

#include "platform/kits/tween/tween.h"
#include "platform/scene/transform.h"

namespace game {

class EffectAppear : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<EffectAppear>& type);

  void DoEffect();

  float TimeScale = 0.7f;  // Seconds of the growth.
  platform::tween::Ease EaseType = platform::tween::kDefaultEase;
  platform::Vector3 CurrentScale;

 protected:
  void OnCreate() override { CurrentScale = GetTransform().LocalScale(); }
  void OnEnable() override;

 private:
  platform::tween::Tween growth_;
};

class EffectZoomInOut : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<EffectZoomInOut>& type);

  // Grows by `amount`, after the pause when `delay` is set, and goes on with the opposite.
  void DoEffect(float amount, bool delay);

  platform::Vector3 currentScale;
  float timeDelay = 0;  // Seconds spent at the large size.
  float sizeScale = 0.1f;
  float timeScale = 0.7f;  // Seconds of each growth and each shrink.

 protected:
  void OnCreate() override { currentScale = GetTransform().LocalScale(); }
  void OnEnable() override;

 private:
  platform::tween::Sequence pulse_;
};

}  // namespace game
