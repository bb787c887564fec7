// Screens that are all template and no behaviour.
#pragma once

#include "game/screens/popup.h"

namespace game {

class PopupBackground : public Popup {
 public:
  static void Describe(platform::TypeBuilder<PopupBackground>& type);
};

class PopupShop : public Popup {
 public:
  static void Describe(platform::TypeBuilder<PopupShop>& type);
};

class PopupLogin : public Popup {
 public:
  static void Describe(platform::TypeBuilder<PopupLogin>& type);
};

}  // namespace game
