/*
 * Lays out seven days of a reward cycle and pays the day that is due. Data holds the shared state:
 * the next day to claim, whether today's claim is made and whether the first cycle is over. The
 * popup picks the week and has each item work out its state and draw itself; a claim updates Data,
 * pays, and has the popup lay out the page again.
 */
#include "game/screens/popup_daily_reward.h"

#include "game/gameplay/config_controller.h"
#include "game/gameplay/data.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/observer.h"
#include "game/screens/popup_controller.h"
#include "game/screens/popup_home.h"
#include "platform/core/format.h"
#include "platform/core/numeric.h"
#include "platform/core/registry.h"

namespace game {

using namespace platform;

namespace {

constexpr int kDaysInPage = 7;
constexpr int kDaysInCycle = 28;

using State = DailyRewardItemState;

}  // namespace

void DailyRewardItem::Describe(TypeBuilder<DailyRewardItem>& type) {
  type.Field("textDay", &DailyRewardItem::textDay)
      .Field("rewardValue", &DailyRewardItem::rewardValue)
      .Field("greenTick", &DailyRewardItem::greenTick)
      .Field("backgroundClaim", &DailyRewardItem::backgroundClaim)
      .Field("backgroundCanNotClaim", &DailyRewardItem::backgroundCanNotClaim)
      .Field("iconItem", &DailyRewardItem::iconItem);
}

// The day number comes first because SetUpData looks up the reward by it; SetUpUI then draws the
// state and value that SetUpData stored.
void DailyRewardItem::SetUp(PopupDailyReward& popup, int i) {
  _popupDailyReward = popup;
  dayIndex = i + 1;
  SetUpData();
  SetUpUI(i);
}

void DailyRewardItem::SetUpData() {
  const DailyRewardConfig& config = *ConfigController::DailyRewardConfig;
  _dailyRewardData = At(
      Data::IsStartLoopingDailyReward() ? config.dailyRewardDataLoop : config.dailyRewardData, dayIndex - 1);
  _coinValue = _dailyRewardData.value;

  // With 3 saved as the next day and no claim today, days 1 and 2 are Claimed and day 3 is
  // ReadyToClaim. Claiming it saves 4, and day 4 stays NotClaim while that claim counts as
  // today's.
  if (dayIndex < Data::DailyRewardDayIndex()) {
    _dailyRewardItemState = State::Claimed;
  } else if (PopupDailyReward::IsCurrentItem(dayIndex) && !Data::IsClaimedTodayDailyReward()) {
    _dailyRewardItemState = State::ReadyToClaim;
  } else {
    _dailyRewardItemState = State::NotClaim;
  }
}

// Items are reused for other weeks and states, so marks left by the last layout are cleared before
// new ones are lit.
void DailyRewardItem::SetDefaultUI() {
  for (const Ref<Image>& mark : {backgroundClaim, backgroundCanNotClaim, greenTick})
    mark->GetObject().SetActive(false);
}

void DailyRewardItem::SetUpUI(int i) {
  SetDefaultUI();
  textDay->SetText(Format("Day {0}", i + 1));
  rewardValue->SetText(ToText(_coinValue));

  if (_dailyRewardItemState == State::Claimed) {
    backgroundCanNotClaim->GetObject().SetActive(true);
    greenTick->GetObject().SetActive(true);
  } else if (_dailyRewardItemState == State::ReadyToClaim) {
    backgroundClaim->GetObject().SetActive(true);
  }

  if (_dailyRewardData.dailyRewardType == DailyRewardType::Currency) {
    rewardValue->GetObject().SetActive(true);
    iconItem->SetSprite(_dailyRewardData.icon);
  }
  iconItem->SetNativeSize();
}

void DailyRewardItem::OnClaim(bool isClaimX5) {
  Observer::ClaimReward();
  Data::SetLastDailyRewardClaimed(DateTime::Now());
  Data::SetDailyRewardDayIndex(Data::DailyRewardDayIndex() + 1);
  Data::SetTotalClaimDailyReward(SaturatingAdd(Data::TotalClaimDailyReward(), 1));
  if (_dailyRewardData.dailyRewardType == DailyRewardType::Currency) {
    AddCoins(SaturatingMultiply(_coinValue, isClaimX5 ? 5 : 1));
  }
  _popupDailyReward->SetUpItems();
}

void PopupDailyReward::Describe(TypeBuilder<PopupDailyReward>& type) {
  type.Base<Popup>()
      .Field("btnWatchVideo", &PopupDailyReward::btnWatchVideo)
      .Field("btnClaim", &PopupDailyReward::btnClaim)
      .Method("OnClickBtnClaim", &PopupDailyReward::OnClickBtnClaim)
      .Method("OnClickBtnClaimX5Video", &PopupDailyReward::OnClickBtnClaimX5Video)
      .Method("OnClickNextDay", &PopupDailyReward::OnClickNextDay);
}

void PopupDailyReward::BeforeShow() {
  PopupController::Instance()->Show<PopupUI>();
  ResetDailyReward();
  SetUpItems();
}

// Over an active home screen nothing more changes; otherwise the state returns to play and the
// PopupUI that BeforeShow opened is closed.
void PopupDailyReward::AfterHidden() {
  const PopupHome* home = PopupController::Instance()->Get<PopupHome>();
  if (home && home->IsActiveAndEnabled()) return;
  GameManager::Instance()->gameState = GameState::PlayingGame;
  PopupController::Instance()->Hide<PopupUI>();
}

bool PopupDailyReward::IsCurrentItem(int index) { return index == Data::DailyRewardDayIndex(); }

void PopupDailyReward::ResetDailyReward() {
  // Claiming day 28 saves 29, which becomes 1 only when that claim is no longer today's. This must
  // happen before SetUpItems, which would otherwise lay out days 29 to 35.
  if (Data::IsClaimedTodayDailyReward() || Data::DailyRewardDayIndex() != kDaysInCycle + 1) return;
  Data::SetDailyRewardDayIndex(1);
  Data::SetIsStartLoopingDailyReward(true);
}

void PopupDailyReward::SetUpItems() {
  // The page stays on the week of the day just claimed until the next one is due.
  const int day = SaturatingAdd(Data::DailyRewardDayIndex(), Data::IsClaimedTodayDailyReward() ? -2 : -1);
  // Integer division finds the week's first day, counted from 0. With 8 saved, day is 6 just after
  // day 7's claim, giving 0 and days 1 to 7; once day 8 is due, day is 7, giving days 8 to 14.
  const int firstDay = day / kDaysInPage * kDaysInPage;
  const auto items = DailyRewardItems();
  for (int index = 0; index < kDaysInPage; ++index) {
    DailyRewardItem& item = *At(items, index);
    item.SetUp(*this, firstDay + index);
    if (IsCurrentItem(item.dayIndex)) currentItem = item;
  }

  // After day 7's claim, day 8 is off the page and currentItem is still day 7's item, now Claimed,
  // so both buttons go off.
  const bool ready = currentItem && currentItem->DailyRewardItemState() == State::ReadyToClaim;
  btnWatchVideo->SetActive(ready &&
                           currentItem->DailyRewardData().dailyRewardType == DailyRewardType::Currency);
  btnClaim->SetActive(ready);
}

void PopupDailyReward::OnClickBtnClaim() {
  Observer::ClaimReward();
  currentItem->OnClaim(false);
}

void PopupDailyReward::OnClickNextDay() {
  Data::SetLastDailyRewardClaimed(DateTime::Now().AddDays(-1));
  ResetDailyReward();
  SetUpItems();
}

}  // namespace game
