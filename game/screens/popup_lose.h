// The screen of a lost level.
#pragma once

#include "game/screens/popup_ui.h"

namespace game {

class PopupLose : public PopupWithCurrencyBar {
 public:
  static void Describe(platform::TypeBuilder<PopupLose>& type);

  void OnClickReplay();
};

}  // namespace game
