// The daily-reward calendar: cycles of 28 days, shown a week at a time, one claim in 24 hours.
#pragma once

#include <vector>

#include "game/gameplay/daily_reward_config.h"
#include "game/screens/popup.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class PopupDailyReward;

enum class DailyRewardItemState { Claimed, ReadyToClaim, NotClaim };

// One day of the page.
class DailyRewardItem : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<DailyRewardItem>& type);

  game::DailyRewardItemState DailyRewardItemState() const { return _dailyRewardItemState; }
  const game::DailyRewardData& DailyRewardData() const { return _dailyRewardData; }

  // `i` counts the days of the cycle from 0.
  void SetUp(PopupDailyReward& popup, int i);
  void SetUpData();
  void SetUpUI(int i);
  void SetDefaultUI();
  void OnClaim(bool isClaimX5);

  int dayIndex = 0;  // From 1.
  platform::Ref<platform::Text> textDay;
  platform::Ref<platform::Text> rewardValue;
  platform::Ref<platform::Image> greenTick;
  platform::Ref<platform::Image> backgroundClaim;
  platform::Ref<platform::Image> backgroundCanNotClaim;
  platform::Ref<platform::Image> iconItem;

 private:
  int _coinValue = 0;
  game::DailyRewardItemState _dailyRewardItemState = game::DailyRewardItemState::NotClaim;
  game::DailyRewardData _dailyRewardData;
  platform::Ref<PopupDailyReward> _popupDailyReward;
};

class PopupDailyReward : public Popup {
 public:
  static void Describe(platform::TypeBuilder<PopupDailyReward>& type);

  std::vector<platform::Ref<DailyRewardItem>> DailyRewardItems() const {
    return GetComponentsInChildren<DailyRewardItem>();
  }
  static bool IsCurrentItem(int index);

  // Begins the next cycle once the last day's claim is a day old.
  static void ResetDailyReward();
  void SetUpItems();
  void Setup() { SetUpItems(); }

  void OnClickBtnClaim();
  void OnClickBtnClaimX5Video() {}
  // A testing aid.
  void OnClickNextDay();

  platform::Ref<platform::SceneObject> btnWatchVideo;
  platform::Ref<platform::SceneObject> btnClaim;
  platform::Ref<DailyRewardItem>
      currentItem;  // The next day to claim; unchanged while that is not on the page.

 protected:
  void BeforeShow() override;
  void AfterHidden() override;
};

}  // namespace game
