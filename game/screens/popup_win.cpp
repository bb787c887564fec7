/*
 * Pays out a won level and moves on to the next. SetupMoneyWin stores the reward, and showing the
 * screen starts the bonus arrow and a timed reveal of the continue button. From there either the
 * plain reward or the multiplied one goes through Collect, and both paths end in the same delayed
 * start of the next level. Each path disables the other's button, so that one win is paid once.
 */
#include "game/screens/popup_win.h"

#include "framework/math/random.h"
#include "game/gameplay/data.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/observer.h"
#include "game/screens/bonus_arrow.h"
#include "game/services/ads_manager.h"
#include "platform/core/format.h"
#include "platform/core/numeric.h"
#include "platform/core/registry.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"

namespace game {

using namespace platform;

namespace {

constexpr float kRevealSeconds = 1;
constexpr float kCollectSeconds = 2;  // Time for the coins to reach the counter.

}  // namespace

void PopupWin::Describe(TypeBuilder<PopupWin>& type) {
  type.Base<PopupWithCurrencyBar>()
      .Field("bonusArrowHandler", &PopupWin::bonusArrowHandler)
      .Field("btnRewardAds", &PopupWin::btnRewardAds)
      .Field("btnTapToContinue", &PopupWin::btnTapToContinue)
      .Field("txReward", &PopupWin::txReward)
      .Field("imgEmoji", &PopupWin::imgEmoji)
      .Field("spEmojis", &PopupWin::spEmojis)
      .Method("OnClickContinue", &PopupWin::OnClickContinue)
      .Method("OnClickAdsReward", &PopupWin::OnClickAdsReward);
}

void PopupWin::SetupMoneyWin(int levelReward) {
  // Both payout paths read this field, so it has to be set before a button can be pressed; at its
  // default of 0 they would pay nothing and still clear the reward owed.
  levelWinReward = levelReward;
  txReward->SetText(Format("+{0}", levelReward));
}

void PopupWin::BeforeShow() {
  PopupWithCurrencyBar::BeforeShow();
  Setup();
  // The sequence is kept in a field so that GetRewardAds can cancel the reveal.
  sequence = tween::NewSequence().SetOwner(this).AppendInterval(kRevealSeconds).AppendCallback([this] {
    btnTapToContinue->SetActive(true);
  });
}

void PopupWin::Setup() {
  btnTapToContinue->SetActive(false);
  // Undoes the lock that OnClickContinue left on the button at the previous win.
  btnTapToContinue->GetComponent<Button>()->SetInteractable(true);
  bonusArrowHandler->MoveObject()->ResumeMoving();
  // With a count of 0 or 1 the image keeps the sprite it already has.
  if (GameManager::Instance()->LevelPlayed() > 1) {
    imgEmoji->SetSprite(At(spEmojis, Vandrel::Random::Range(0, static_cast<int>(spEmojis.size()))));
  }
}

void PopupWin::OnClickContinue() {
  tovk::AdsManager::Instance()->ShowInterstitial(AdsPlacement::int_level_complete_continue);
  Collect(levelWinReward);
  btnRewardAds->SetActive(false);
  // The popup stays up while the coins fly, so a second press in that time would pay the reward
  // again.
  btnTapToContinue->GetComponent<Button>()->SetInteractable(false);
  PlayNextLevelSoon();
}

void PopupWin::OnClickAdsReward() {
  if (!Data::IsTesting()) return;
  GetRewardAds();
  Observer::ClaimReward();
}

void PopupWin::GetRewardAds() {
  const AreaItem* area = bonusArrowHandler->CurrentAreaItem;
  // A reward of 50 with a bonus of 3 pays 150; without a current area the factor is 1 and it pays
  // 50. A product too large for an int stops at the limit.
  Collect(SaturatingMultiply(levelWinReward, area ? area->MultiBonus() : 1));
  bonusArrowHandler->MoveObject()->StopMoving();
  btnRewardAds->SetActive(false);
  btnTapToContinue->SetActive(false);
  // Within the first second the reveal is still pending and would bring back the continue button
  // just hidden, opening a second payout.
  sequence.Kill();
  PlayNextLevelSoon();
}

void PopupWin::Collect(int coins) {
  // Lives to the end of the function and so spans both writes: coins saved without the cleared
  // debt would leave the same reward owed again.
  const Settings::Batch together;
  AddCoins(coins);
  Data::SetUnpaidLevelReward(0);
}

void PopupWin::PlayNextLevelSoon() {
  tween::NewSequence().SetOwner(this).AppendInterval(kCollectSeconds).AppendCallback([] {
    GameManager::Instance()->PlayCurrentLevel();
  });
}

}  // namespace game
