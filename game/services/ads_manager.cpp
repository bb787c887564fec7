/*
 * Stands between the game and one ad network: it decides whether an ad may be shown, logs each
 * attempt and passes on the outcome. An interstitial runs from ShowInterstitial through
 * CallInterstitial to the network, and ends in EndInterstitial once the SDK reports it hidden or
 * failed, or at once if the request was lost. Two flags carry the state between these calls:
 * canShowInterstitial is false while one is pending, and canShowAppOpenAd is false around
 * full-screen ads.
 */
#include "game/services/ads_manager.h"

#include <utility>

#include "game/gameplay/data.h"
#include "game/services/analytics_manager.h"
#include "game/services/remote_config.h"
#include "platform/core/registry.h"
#include "platform/kits/tween/tween.h"
#include "platform/scene/routine.h"
#include "platform/scene/scenes.h"
#include "platform/scene/transform.h"
#include "platform/sdk/ad_mediation.h"

namespace game {

using namespace platform;
using namespace platform::sdk;

std::string ToString(AdsPlacement placement) {
  // Indexed by the enum's value, so the names must stay in the order of AdsPlacement.
  constexpr const char* kNames[] = {
      "int_level_complete_continue",
      "int_app_open",
      "int_no_thanks_reward_multiplier",
      "int_no_thanks_challenge_offer",
      "int_no_thanks_boss_offer",
      "int_level_reload",
      "int_settings_home",
  };
  return At(kNames, static_cast<int>(placement));
}

namespace tovk {
namespace {

constexpr AdNetwork kNetwork = AdNetwork::MaxAdNetwork;
// Coming back from an ad looks like opening the app, and must not bring on another ad.
constexpr float kAppOpenQuietSeconds = 3;

}  // namespace

void AdsManager::Describe(TypeBuilder<AdsManager>& type) { type.Field("adNetwork", &AdsManager::adNetwork); }

Ref<AdsManager> AdsManager::Instance() {
  if (!m_Instance) m_Instance = FindObjectOfType<AdsManager>();
  // A manager made here has no network assigned when it is created, so Initialize starts neither a
  // network nor the banner wait.
  if (!m_Instance) m_Instance = SceneObject::Create("AdsManager").AddComponent<AdsManager>();
  return m_Instance;
}

void AdsManager::OnCreate() {
  m_Instance = this;
  // As a child of this object, the network is carried across scene changes along with it.
  if (adNetwork) adNetwork->GetTransform().SetParent(&GetTransform());
  KeepAcrossScenes(GetObject());
  Initialize();
}

void AdsManager::Initialize() {
  if (adNetwork) {
    adNetwork->Initialize();
    StartRoutine(*this, WaitForBannerInit());
  }
  // Counts the start as a display, so the first interstitial also has to wait out the full delay.
  lastDisplayInterstitialTime = DateTime::Now();
}

void AdsManager::OnEnable() {
  Ads::OnInitialized() += {this, &AdsManager::OnSdkInitialized};
  Ads::Events(AdFormat::Interstitial).hidden += {this, &AdsManager::OnFullScreenAdHidden};
  Ads::Events(AdFormat::Rewarded).hidden += {this, &AdsManager::OnFullScreenAdHidden};
  Ads::Events(AdFormat::Interstitial).displayFailed += {this, &AdsManager::OnInterstitialFailedToDisplay};
}

void AdsManager::OnDisable() {
  Ads::Events(AdFormat::Interstitial).hidden -= {this, &AdsManager::OnFullScreenAdHidden};
  Ads::Events(AdFormat::Rewarded).hidden -= {this, &AdsManager::OnFullScreenAdHidden};
  Ads::Events(AdFormat::Interstitial).displayFailed -= {this, &AdsManager::OnInterstitialFailedToDisplay};
}

void AdsManager::OnSdkInitialized(const AdConfiguration& configuration) {
  isMaxInitialized = configuration.isSuccessfullyInitialized;
}

// Banner

Task<> AdsManager::WaitForBannerInit() {
  while (!adNetwork || !adNetwork->InitComplete() || Scenes::Active().buildIndex <= 0) co_await NextFrame();
  // Reached once the network has had a banner and a scene other than the one at index 0 is active.
  ShowBanner();
}

void AdsManager::ShowBanner() {
  // Logged before the check, so each try is followed by either a failed or a success event.
  AnalyticsManager::LogBannerTriedEvent(kNetwork);
  if (!IsNetworkStarted() || !adNetwork->IsBannerAdLoaded()) {
    AnalyticsManager::LogBannerLoadFailedEvent(kNetwork);
    return;
  }
  AnalyticsManager::LogBannerLoadSuccessEvent(kNetwork);
  adNetwork->ShowBanner();
}

void AdsManager::HideBanner() {
  if (IsNetworkStarted()) adNetwork->HideBanner();
}

// Interstitials

bool AdsManager::IsInterstitialAdLoaded() const {
  return IsNetworkStarted() && adNetwork->IsInterstitialAdLoaded();
}

bool AdsManager::IsInterCanBeSeenAfterLastInter() {
  timePassedSinceLastInter = (DateTime::Now() - lastDisplayInterstitialTime).TotalSeconds();
  // With a delay of 30, an ad closed 29 seconds ago still blocks the next one and one closed 30
  // seconds ago does not.
  return timePassedSinceLastInter >= RemoteConfig::interstitialAdDelay;
}

bool AdsManager::CanShowInterAd() {
  return CanShowAds() && IsInterstitialAdLoaded() && IsInterCanBeSeenAfterLastInter() &&
         Data::CurrentLevel() > RemoteConfig::adStartLevel;
}

bool AdsManager::ShowInterstitial(AdsPlacement placement, Action<> actionToCall) {
  // On this path the action is not run, so a caller that must go on regardless has to look at the
  // result.
  if (!CanShowInterAd()) return false;
  bool handedOver = false;
  TryAdCall("call_interstitial", [&] {
    AnalyticsManager::LogInterstitialTriedEvent(kNetwork);
    // Another interstitial is still pending: the action runs at once, no ad is shown and the
    // result is false.
    if (!canShowInterstitial) return actionToCall();
    // The callback and the flag are set before the network is asked, so that an ending reported
    // during the call already finds them.
    interAdCallback = actionToCall;
    canShowInterstitial = false;
    handedOver = CallInterstitial(ToString(placement));
    // No close or failure event will follow a lost request, so the state is released and the
    // action run here; otherwise later interstitials would stay blocked.
    if (!handedOver) EndInterstitial();
  });
  return handedOver;
}

bool AdsManager::CallInterstitial(const std::string& placement) {
  canShowAppOpenAd = false;
  if (!IsInterstitialAdLoaded()) {
    AnalyticsManager::LogInterstitialFailedEvent(kNetwork);
    return false;
  }
  AnalyticsManager::LogInterstitialSuccessEvent(kNetwork);
  if (!adNetwork->ShowInterstitial(placement)) return false;
  AnalyticsManager::LogInterstitialShownEvent(placement, kNetwork);
  return true;
}

void AdsManager::EndInterstitial() {
  canShowInterstitial = true;
  // The flag is released and the field emptied before the action runs, so an action that asks for
  // another interstitial can store its own callback without losing it.
  std::exchange(interAdCallback, nullptr)();
}

void AdsManager::OnInterstitialClosed() {
  // The delay to the next interstitial runs from the close, not from the moment the ad appeared.
  lastDisplayInterstitialTime = DateTime::Now();
  EndInterstitial();
}

void AdsManager::OnFullScreenAdHidden(const std::string&, const AdInfo&) {
  // Subscribed for rewarded ads too, so closing one of those also restarts the interstitial delay.
  OnInterstitialClosed();
  AllowAppOpenAdSoon();
}

void AdsManager::OnInterstitialFailedToDisplay(const std::string&, const AdError&, const AdInfo&) {
  // Nothing was seen, so the time of the last interstitial stays as it was and the delay does not
  // start over.
  EndInterstitial();
}

// Rewarded ads

bool AdsManager::IsRewardedAdLoaded() const { return IsNetworkStarted() && adNetwork->IsRewardedAdLoaded(); }

void AdsManager::ShowRewardedAd(const std::string& placement, Action<bool> callback) {
  // Here, and below when no ad is loaded, the callback is not run at all; false reaches it only
  // from the network.
  if (!CanShowAds()) return;
  AnalyticsManager::LogRewardedVideoTriedEvent(kNetwork);
  TryAdCall("call_rewarded", [&] {
    if (!IsRewardedAdLoaded()) return AnalyticsManager::LogRewardedVideoFailedEvent(kNetwork);
    AnalyticsManager::LogRewardedVideoSuccessEvent(kNetwork);
    canShowAppOpenAd = false;
    // Placement and callback are captured by value because the network may answer long after this
    // function has returned.
    adNetwork->ShowRewardedAd(placement, [placement, callback](bool success) {
      if (success) AnalyticsManager::LogRewardedVideoShownEvent(placement, kNetwork);
      callback(success);
    });
  });
}

// App-open ads

void AdsManager::ShowAppOpenAd() {
  // App-open ads are ordinary interstitials under their own placement, so the level and delay
  // limits apply to them as well.
  if (RemoteConfig::enableappopen && canShowAppOpenAd) ShowInterstitial(AdsPlacement::int_app_open);
}

void AdsManager::OnAppOpenDismissedEvent(const std::string&, const AdInfo&) { AllowAppOpenAdSoon(); }

void AdsManager::AllowAppOpenAdSoon() {
  // The flag stays false for the quiet period after the ad closes, which covers the return to the
  // app itself.
  tween::DelayedCall(kAppOpenQuietSeconds, {this, [this] { canShowAppOpenAd = true; }});
}

}  // namespace tovk
}  // namespace game
