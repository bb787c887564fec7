/*
 * Measures progress since the last Reset in two ways, levels won or lost and seconds spent in
 * play, and compares both with limits from the saved data. The counts grow through observer events
 * and the fixed step, and return to zero only in Reset.
 */
#include "game/services/ads_controller.h"

#include "game/gameplay/data.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/observer.h"
#include "platform/core/registry.h"
#include "platform/scene/routine.h"
#include "platform/scene/time.h"

namespace game {

using namespace platform;

void AdsController::Describe(TypeBuilder<AdsController>& type) { type.Base<SingletonDontDestroy>(); }

void AdsController::OnCreate() {
  SingletonDontDestroy::OnCreate();
  StartAsync(*this, Initialize());
}

Task<> AdsController::Initialize() { co_return; }

void AdsController::OnStart() {
  Observer::OnLevelWin += {this, &AdsController::OnAdsCount};
  Observer::OnLevelFail += {this, &AdsController::OnAdsCount};
}

void AdsController::OnFixedStep() {
  const Ref<GameManager> game = GameManager::Instance();
  // Time in menus does not count, and the game manager may not exist yet.
  if (game && game->gameState == GameState::PlayingGame) _timePlay += Time::Delta();
}

void AdsController::OnAdsCount(Level*) { ++_adsCounter; }

void AdsController::Reset() {
  _adsCounter = 0;
  _timePlay = 0;
}

bool AdsController::IsEnableToShowInter() const {
  // All three must hold. With a level limit of 5, a count of 2 and 30 seconds, the first chance
  // comes on level 6, after two finished levels and 30 seconds of play.
  return Data::CurrentLevel() > Data::LevelTurnOnInterstitial() &&
         _adsCounter >= Data::CounterNumbBetweenTwoInterstitial() &&
         _timePlay >= static_cast<float>(Data::TimeWinBetweenTwoInterstitial());
}

void AdsController::ShowInterstitial(const Callback& completeCallback, const Callback&) {
  if (!IsEnableToShowInter()) completeCallback();
}

}  // namespace game
