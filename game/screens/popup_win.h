// The screen of a won level: its reward, plain or multiplied, and the way on to the next.
#pragma once

#include <vector>

#include "game/screens/popup_ui.h"
#include "platform/kits/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class BonusArrowHandler;

class PopupWin : public PopupWithCurrencyBar {
 public:
  static void Describe(platform::TypeBuilder<PopupWin>& type);

  void SetupMoneyWin(int levelReward);
  void Setup();
  void OnClickContinue();
  // Acts only in testing mode.
  void OnClickAdsReward();
  void GetRewardAds();

  platform::Ref<BonusArrowHandler> bonusArrowHandler;
  platform::Ref<platform::SceneObject>
      btnRewardAds;  // Offered until the first win of a run has been collected.
  platform::Ref<platform::SceneObject> btnTapToContinue;
  platform::Ref<platform::Text> txReward;
  int levelWinReward = 0;
  platform::Ref<platform::Image> imgEmoji;
  std::vector<platform::Ref<platform::Sprite>> spEmojis;

 protected:
  void BeforeShow() override;

 private:
  // Pays the coins in place of the reward that the won level owes.
  void Collect(int coins);
  void PlayNextLevelSoon();

  platform::tween::Sequence sequence;  // The pending reveal of the continue control.
};

}  // namespace game
