// The frame-rate overlay, shown while this component is enabled.
#pragma once

#include "platform/ui/text.h"

namespace game {

class FpsCounter : public platform::Component {
 protected:
  void OnEnable() override;
  void OnStep() override;
  void OnDisable() override;

 private:
  void BeginSample();

  platform::Ref<platform::SceneObject> overlay_;
  double sampleStart_ = 0;
  std::int64_t firstFrame_ = 0;
};

}  // namespace game
