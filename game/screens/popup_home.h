// The home screen, shown over the prepared level.
#pragma once

#include "game/screens/popup_ui.h"

namespace game {

class PopupHome : public PopupWithCurrencyBar {
 public:
  static void Describe(platform::TypeBuilder<PopupHome>& type);

  void OnClickStart();
  void OnClickSetting();
  void OnClickDailyReward();
  void OnClickShop();
  void OnClickTest();
  void OnClickDebug();
};

}  // namespace game
