/*
 * Shows the level's number, variant, moves and time, and passes button presses on to GameManager,
 * PopupController or the ads. Setup fills in what is known before the screen appears; the moves
 * and the timer arrive as Observer events while it is enabled. A win or a loss plays the effects
 * of its child elements.
 */
#include "game/screens/popup_in_game.h"

#include "game/gameplay/data.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/observer.h"
#include "game/screens/popup_controller.h"
#include "game/screens/popup_setting.h"
#include "game/services/ads_manager.h"
#include "platform/core/format.h"
#include "platform/core/registry.h"

namespace game {

using namespace platform;

namespace {

constexpr float kForcedResultDelay = 1;  // Seconds from a testing aid's press to the result screen.

// The variant is saved before the replay is requested; Setup labels 0 as Level A and any other
// value as Level B.
void ReplayAsVariant(int variant) {
  Data::SetUseLevelABTesting(variant);
  GameManager::Instance()->ReplayGame();
}

}  // namespace

void PopupInGame::Describe(TypeBuilder<PopupInGame>& type) {
  type.Base<Popup>()
      .Field("levelText", &PopupInGame::levelText)
      .Field("levelTypeText", &PopupInGame::levelTypeText)
      .Field("movesObj", &PopupInGame::movesObj)
      .Field("txtMoves", &PopupInGame::txtMoves)
      .Field("txtTimer", &PopupInGame::txtTimer)
      .Method("OnClickHome", &PopupInGame::OnClickHome)
      .Method("OnClickSetting", &PopupInGame::OnClickSetting)
      .Method("OnClickReplay", &PopupInGame::OnClickReplay)
      .Method("OnClickPrevious", &PopupInGame::OnClickPrevious)
      .Method("OnClickSkip", &PopupInGame::OnClickSkip)
      .Method("OnClickLevelA", &PopupInGame::OnClickLevelA)
      .Method("OnClickLevelB", &PopupInGame::OnClickLevelB)
      .Method("OnClickLose", &PopupInGame::OnClickLose)
      .Method("OnClickWin", &PopupInGame::OnClickWin);
}

// Show calls Setup before it activates the object, so these subscriptions begin after the counters
// are cleared on opening. Events raised while the screen is disabled are missed. Every line here
// needs its match in OnDisable.
void PopupInGame::OnEnable() {
  Observer::OnLevelWin += {this, &PopupInGame::HideUI};
  Observer::OnLevelFail += {this, &PopupInGame::HideUI};
  Observer::OnLevelMoves += {this, &PopupInGame::LevelHasMoves};
  Observer::OnUpdateMoves += {this, &PopupInGame::UpdateMovesUI};
  Observer::OnLevelTimerTick += {this, &PopupInGame::UpdateTimer};
}

void PopupInGame::OnDisable() {
  Observer::OnLevelWin -= {this, &PopupInGame::HideUI};
  Observer::OnLevelFail -= {this, &PopupInGame::HideUI};
  Observer::OnLevelMoves -= {this, &PopupInGame::LevelHasMoves};
  Observer::OnUpdateMoves -= {this, &PopupInGame::UpdateMovesUI};
  Observer::OnLevelTimerTick -= {this, &PopupInGame::UpdateTimer};
}

void PopupInGame::Setup() {
  levelText->SetText(ToText(Data::CurrentLevel()));
  levelTypeText->SetText(Data::UseLevelABTesting() != 0 ? "Level B" : "Level A");
  // A level with a budget or a timer announces it; one without must not inherit the last level's.
  movesObj->SetActive(false);
  if (txtTimer) txtTimer->GetObject().SetActive(false);
}

// A budget of 12 shows the counter with 12; a budget of 0 hides it, though its text is still set.
void PopupInGame::LevelHasMoves(int moves) {
  movesObj->SetActive(moves > 0);
  UpdateMovesUI(moves);
}

// Changes the text alone, so a counter that runs down to 0 during play stays visible.
void PopupInGame::UpdateMovesUI(int moves) { txtMoves->SetText(ToText(moves)); }

void PopupInGame::UpdateTimer(const std::string& time) {
  if (!txtTimer) return;
  // The first tick reveals the timer that Setup hid, so a level that sends no ticks never shows
  // one.
  txtTimer->GetObject().SetActive(true);
  txtTimer->SetText(time);
}

// The parameter is there only to fit the win and fail events. The screen's own object is left
// active.
void PopupInGame::HideUI(Level*) {
  for (const Ref<UIEffect>& effect : UIEffects()) effect->PlayAnim();
}

void PopupInGame::OnClickHome() { GameManager::Instance()->Init(); }

// Screens are found by exact type, so this opens the in-play settings and not PopupSetting.
void PopupInGame::OnClickSetting() { PopupController::Instance()->Show<PopupSettingIngame>(); }

void PopupInGame::OnClickReplay() {
  // Nothing is taken back from the ad call, so the replay does not depend on whether an ad was
  // shown.
  if (!Data::IsTesting()) tovk::AdsManager::Instance()->ShowInterstitial(AdsPlacement::int_level_reload);
  GameManager::Instance()->ReplayGame();
}

void PopupInGame::OnClickPrevious() { GameManager::Instance()->BackLevel(); }

void PopupInGame::OnClickSkip() {
  if (Data::IsTesting()) GameManager::Instance()->NextLevel();
}

void PopupInGame::OnClickLevelA() { ReplayAsVariant(0); }
void PopupInGame::OnClickLevelB() { ReplayAsVariant(1); }
void PopupInGame::OnClickLose() { GameManager::Instance()->OnLoseGame(kForcedResultDelay); }
void PopupInGame::OnClickWin() { GameManager::Instance()->OnWinGame(kForcedResultDelay); }

}  // namespace game
