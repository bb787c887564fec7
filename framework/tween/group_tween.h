// Tweens that run side by side. The group ends with the last of them.
#pragma once

#include "framework/tween/container_tween.h"

namespace Vandrel {

class GroupTween final : public ContainerTween {
 public:
  // False, and nothing happens, when the group plays or can't take the tween.
  bool Add(const TweenPtr& tween);

  void OnTweenUpdate() override;
  void OnGoto(float fraction) override;

 private:
  void OnTweenStart(bool isCompletingInstantly) override;
  void OnTweenComplete() override;
};

}  // namespace Vandrel
