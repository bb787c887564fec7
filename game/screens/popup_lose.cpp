/*
 * Offers one action, a replay through GameManager, and takes the rest of its behaviour from
 * PopupWithCurrencyBar.
 */
#include "game/screens/popup_lose.h"

#include "game/gameplay/game_manager.h"
#include "platform/core/registry.h"

namespace game {

using namespace platform;

void PopupLose::Describe(TypeBuilder<PopupLose>& type) {
  type.Base<PopupWithCurrencyBar>().Method("OnClickReplay", &PopupLose::OnClickReplay);
}

void PopupLose::OnClickReplay() { GameManager::Instance()->ReplayGame(); }

}  // namespace game
