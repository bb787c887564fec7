// The two settings screens: one opened from home, one during play.
#pragma once

#include <string>

#include "game/screens/popup.h"

namespace game {

class PopupSetting : public Popup {
 public:
  static void Describe(platform::TypeBuilder<PopupSetting>& type);

  PopupSetting();

  void ButtonHome();
  void ButtonPrivacy();

  std::string privacyUrl;
};

class PopupSettingIngame : public Popup {
 public:
  static void Describe(platform::TypeBuilder<PopupSettingIngame>& type);

  void ButtonHome();
};

}  // namespace game
