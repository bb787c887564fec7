/*
 * Gives each platform service a button for trying it by hand: store pages, banner, interstitial
 * and rewarded ads, and three strengths of vibration. The handlers are independent of one another,
 * and the only state used here is the banner flag.
 */
#include "game/screens/popup_test.h"

#include "game/services/ads_manager.h"
#include "platform/core/operating_system.h"
#include "platform/core/registry.h"
#include "platform/kits/haptics/haptics.h"
#include "platform/scene/application.h"
#include "platform/sdk/service_settings.h"

namespace game {

using namespace platform;

void PopupTest::Describe(TypeBuilder<PopupTest>& type) {
  type.Base<Popup>()
      .Method("RateUs", &PopupTest::RateUs)
      .Method("OnClickInAppReview", &PopupTest::OnClickInAppReview)
      .Method("OnClickBtnShowBannerAds", &PopupTest::OnClickBtnShowBannerAds)
      .Method("OnClickBtnShowInterstitialAds", &PopupTest::OnClickBtnShowInterstitialAds)
      .Method("OnClickBtnShowRewardAds", &PopupTest::OnClickBtnShowRewardAds)
      .Method("OnClickLightVibration", &PopupTest::OnClickLightVibration)
      .Method("OnClickMediumVibration", &PopupTest::OnClickMediumVibration)
      .Method("OnClickHeavyVibration", &PopupTest::OnClickHeavyVibration);
}

// The store link follows the running system, with separate settings for Android and iOS.
void PopupTest::RateUs() {
  switch (CurrentSystem()) {
    case OperatingSystem::Android: return Application::OpenUrl(sdk::Services().storeLink);
    case OperatingSystem::Ios: return Application::OpenUrl(sdk::Services().appleStoreLink);
    default: return Application::OpenUrl("");
  }
}

void PopupTest::OnClickBtnShowBannerAds() {
  const auto ads = tovk::AdsManager::Instance();
  // The flag is this screen's own record and is not read from the ads manager, so a banner shown
  // or hidden elsewhere leaves it unchanged. Each press acts on the flag and then flips it, so
  // presses alternate between showing and hiding.
  _isShowBanner ? ads->HideBanner() : ads->ShowBanner();
  _isShowBanner = !_isShowBanner;
}

void PopupTest::OnClickBtnShowInterstitialAds() {
  tovk::AdsManager::Instance()->ShowInterstitial(AdsPlacement::int_app_open);
}

void PopupTest::OnClickBtnShowRewardAds() { tovk::AdsManager::Instance()->ShowRewardedAd(""); }

// These three call the haptics kit directly, not through VibrationController as PlaySfxOnClick
// does.
void PopupTest::OnClickLightVibration() { haptics::Play(haptics::Impact::Light); }
void PopupTest::OnClickMediumVibration() { haptics::Play(haptics::Impact::Medium); }
void PopupTest::OnClickHeavyVibration() { haptics::Play(haptics::Impact::Heavy); }

}  // namespace game
