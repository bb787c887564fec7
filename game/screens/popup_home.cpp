/*
 * Turns the home screen's buttons into calls: start goes to GameManager, and the others ask
 * PopupController for a screen by its type. No handler hides home, so the screens open while it
 * stays active.
 */
#include "game/screens/popup_home.h"

#include "game/gameplay/game_manager.h"
#include "game/screens/plain_popups.h"
#include "game/screens/popup_controller.h"
#include "game/screens/popup_daily_reward.h"
#include "game/screens/popup_debug.h"
#include "game/screens/popup_setting.h"
#include "game/screens/popup_test.h"
#include "platform/core/registry.h"

namespace game {

using namespace platform;

void PopupHome::Describe(TypeBuilder<PopupHome>& type) {
  // The base's description is included first, and each handler is registered under the name by
  // which a template refers to it.
  type.Base<PopupWithCurrencyBar>()
      .Method("OnClickStart", &PopupHome::OnClickStart)
      .Method("OnClickSetting", &PopupHome::OnClickSetting)
      .Method("OnClickDailyReward", &PopupHome::OnClickDailyReward)
      .Method("OnClickShop", &PopupHome::OnClickShop)
      .Method("OnClickTest", &PopupHome::OnClickTest)
      .Method("OnClickDebug", &PopupHome::OnClickDebug);
}

void PopupHome::OnClickStart() { GameManager::Instance()->StartGame(); }
void PopupHome::OnClickSetting() { PopupController::Instance()->Show<PopupSetting>(); }
// PopupDailyReward checks on closing whether home is active, and if so leaves the game state and
// PopupUI as they are.
void PopupHome::OnClickDailyReward() { PopupController::Instance()->Show<PopupDailyReward>(); }
void PopupHome::OnClickShop() { PopupController::Instance()->Show<PopupShop>(); }
void PopupHome::OnClickTest() { PopupController::Instance()->Show<PopupTest>(); }
void PopupHome::OnClickDebug() { PopupController::Instance()->Show<PopupDebug>(); }

}  // namespace game
