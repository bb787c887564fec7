// Gives the button beside it a sound and a light haptic.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace platform {
class Button;
}

namespace game {

class PlaySfxOnClick : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<PlaySfxOnClick>& type);

  void OnButtonClicked();

  std::string soundType = "click_button";
  bool useHaptic = true;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Ref<platform::Button> _btn;
};

}  // namespace game
