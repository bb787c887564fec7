// The pointing hand that demonstrates a drag of two slots to the right, until the level is solved.
#pragma once

#include <optional>

#include "platform/kits/tween/tween.h"
#include "platform/scene/transform.h"

namespace game {

class TutorialController : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<TutorialController>& type);

  // One cycle; each begins the next.
  void MoveSprite();
  void TaskCompleted();

  platform::Ref<platform::Transform> startPosition;
  platform::Ref<platform::Transform> hand;
  float moveToEndDur = 1;
  float moveToStartDur = 0.5f;
  float handScaleAmount = 0.15f;
  platform::tween::Ease easeMoveToEnd = platform::tween::kDefaultEase;
  platform::tween::Ease easeScale = platform::tween::kDefaultEase;
  platform::tween::Ease easeMoveToStart = platform::tween::kDefaultEase;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void Lift();
  void SlideBack();
  void PressDown();
  platform::tween::Tween Grow(float amount, float seconds) const;

  platform::Vector3 endPosition;
  std::optional<platform::tween::Tween> tutTween;  // The latest slide out.
};

}  // namespace game
