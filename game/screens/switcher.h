// The sliding on/off switch of a saved setting.
#pragma once

#include "platform/kits/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

enum class SettingType { BackgroundSound, FxSound, Vibration };
enum class SwitchState { Idle, Moving };

class Switcher : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<Switcher>& type);

  void Setup();
  void SetupData();
  void SetupUI();
  // The setting flips, and presses count again, halfway through the knob's travel.
  void Switching();

  SwitchState switchState = SwitchState::Idle;
  bool isOn = false;
  SettingType settingType = SettingType::BackgroundSound;
  platform::Ref<platform::Sprite> on;
  platform::Ref<platform::Sprite> off;
  platform::Ref<platform::Image> switch_;  // The knob.
  platform::Ref<platform::Transform> offPos;
  platform::Ref<platform::Transform> pos;
  platform::Ref<platform::Text> switchText;  // May be absent.
  float timeSwitching = 0.5f;

 protected:
  void OnEnable() override;

 private:
  platform::tween::Tween travel_;
};

}  // namespace game
