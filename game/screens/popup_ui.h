// The currency bar, and the base of the screens that it comes and goes with.
#pragma once

#include "game/screens/popup.h"

namespace game {

class PopupUI : public Popup {
 public:
  static void Describe(platform::TypeBuilder<PopupUI>& type);

  // A testing aid: 100 coins.
  void Debugging();
};

class PopupWithCurrencyBar : public Popup {
 public:
  static void Describe(platform::TypeBuilder<PopupWithCurrencyBar>& type);

 protected:
  void BeforeShow() override;
  void BeforeHide() override;
};

// Adds to the saved total, stopping at the largest one.
void AddCoins(int amount);

}  // namespace game
