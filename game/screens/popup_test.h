// The screen that tries out the ads, the haptics and the store page.
#pragma once

#include "game/screens/popup.h"

namespace game {

class PopupTest : public Popup {
 public:
  static void Describe(platform::TypeBuilder<PopupTest>& type);

  void RateUs();
  void OnClickInAppReview() {}
  void OnClickBtnShowBannerAds();
  void OnClickBtnShowInterstitialAds();
  void OnClickBtnShowRewardAds();
  void OnClickLightVibration();
  void OnClickMediumVibration();
  void OnClickHeavyVibration();

 private:
  bool _isShowBanner = false;
};

}  // namespace game
