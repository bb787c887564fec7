// The shipped game from its loading scene on, worked through the screens' controls.
#pragma once

#include "game/screens/popup_controller.h"
#include "game/screens/popup_home.h"
#include "platform/ui/text.h"
#include "tests/game/game_test.h"

namespace game {

class ScreensTest : public test::GameTest {
 protected:
  void SetUp() override {
    Launch();
    Settle();
  }

  // Longer than any fade or pop-in.
  void Settle() { RunFor(0.7); }

  void Use(std::string_view control) {
    Click(control);
    Settle();
  }

  template <class T>
  static bool IsShown() {
    return PopupController::Instance()->Get<T>()->IsActiveAndEnabled();
  }

  static bool IsVisible(std::string_view path) {
    return PopupController::Instance()->GetObject().FindDescendant(path)->IsActiveInHierarchy();
  }

  static std::string TextOf(std::string_view path) {
    return Control(path).GetComponent<platform::Text>()->GetText();
  }
  static GameState State() { return Game().gameState; }
};

}  // namespace game
