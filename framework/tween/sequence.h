// Steps that run one after another. TweenManager::Sequence() makes one.
#pragma once

#include "framework/tween/container_tween.h"

namespace Vandrel {

class GroupTween;

class Sequence final : public ContainerTween, public ISequence {
 public:
  void Append(const TweenPtr& tween) override;
  void Join(const TweenPtr& tween) override;
  void AppendCallback(platform::Action<> callback, bool callIfCompletingInstantly = true) override;
  void JoinCallback(platform::Action<> callback, bool callIfCompletingInstantly = true) override;
  void AppendResetableCallback(platform::Action<> callback, platform::Action<> reset,
                               bool callIfCompletingInstantly = true) override;
  void JoinResetableCallback(platform::Action<> callback, platform::Action<> reset,
                             bool callIfCompletingInstantly = true) override;

  void OnTweenUpdate() override;
  // Does not change which step is current: a step that has not started jumps when it does.
  void OnGoto(float elapsed) override;

 private:
  void OnTweenStart(bool isCompletingInstantly) override;
  void OnTweenComplete() override;

  GroupTween* openGroup_ = nullptr;  // The last step, while further joins go into it.
};

}  // namespace Vandrel
