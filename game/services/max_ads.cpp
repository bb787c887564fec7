/*
 * Runs interstitial, rewarded and banner ads through the mediation SDK. OnStart sets the key and
 * starts the SDK, whose initialized event then subscribes each format's handlers, requests the
 * first full-screen ads and creates the banner view. From there the cycle feeds itself: an ad that
 * was closed or could not be displayed is replaced at once, while a failed load is tried again
 * after a delay. A callback given to a show call waits in a member until the matching paid or
 * reward event runs it.
 */
#include "game/services/max_ads.h"

#include <utility>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/scene/routine.h"

namespace game {

using namespace platform;
using namespace platform::sdk;
using enum AdFormat;

// The two methods are registered under the names that the load-failed handlers pass to Invoke, so
// a rename has to be made in both places.
void MaxAds::Describe(TypeBuilder<MaxAds>& type) {
  type.Field("sdkKey", &MaxAds::sdkKey)
      .Field("interstitialAdUnitId", &MaxAds::interstitialAdUnitId)
      .Field("rewardedAdUnitId", &MaxAds::rewardedAdUnitId)
      .Field("bannerAdUnitId", &MaxAds::bannerAdUnitId)
      .Field("bannerPosition", &MaxAds::bannerPosition)
      .Field("debugLogs", &MaxAds::debugLogs)
      .Method("LoadInterstitial", &MaxAds::LoadInterstitial)
      .Method("LoadRewardedAd", &MaxAds::LoadRewardedAd);
}

void MaxAds::OnStart() {
  // When ads are not allowed at this point, the SDK is not started and its initialized event is
  // not listened for.
  if (!CanShowAds()) return;
  // Subscribed before Initialize, so the event cannot fire unheard. The key likewise has to be in
  // place before the SDK starts.
  Ads::OnInitialized() += {this, &MaxAds::OnSdkInitialized};
  Ads::SetSdkKey(sdkKey);
  Ads::Initialize();
}

void MaxAds::OnSdkInitialized(const AdConfiguration&) {
  LogMessage("MAX SDK Initialized");
  InitializeInterstitialAds();
  InitializeRewardedAds();
  InitializeBannerAds();
}

// Does the same set-up as OnSdkInitialized in the same order, with a wait for the end of a frame
// before each format. It is an alternative to that handler: running both would subscribe the
// handlers twice.
Task<> MaxAds::LoadAds() {
  co_await WaitForEndOfFrame();
  InitializeInterstitialAds();
  co_await WaitForEndOfFrame();
  InitializeRewardedAds();
  co_await WaitForEndOfFrame();
  InitializeBannerAds();
}

void MaxAds::LogMessage(const std::string& msg) const {
  // Failures come through here too, so clearing debugLogs also hides the error codes.
  if (debugLogs) Log::Message(msg);
}

void MaxAds::LogFailure(const std::string& what, const AdError& error) const {
  LogMessage(what + " with error code: " + ToString(error.code));
}

// Interstitials

void MaxAds::InitializeInterstitialAds() {
  AdEvents& events = Ads::Events(Interstitial);
  // The handlers go in before the first load, so that its result has somewhere to arrive.
  events.loaded += {this, &MaxAds::OnInterstitialLoadedEvent};
  events.loadFailed += {this, &MaxAds::OnInterstitialFailedEvent};
  events.displayFailed += {this, &MaxAds::InterstitialFailedToDisplayEvent};
  events.hidden += {this, &MaxAds::OnInterstitialDismissedEvent};
  events.revenuePaid += {this, &MaxAds::OnInterstitialRevenuePaidEvent};
  LoadInterstitial();
}

void MaxAds::LoadInterstitial() {
  // The gate is asked again on every load, so a delayed retry or a reload after closing does
  // nothing once ads are no longer allowed.
  if (CanShowAds()) Ads::Load(Interstitial, interstitialAdUnitId);
}

void MaxAds::ShowInterstitial(Action<> intAdShownCallback) {
  const bool canShow = CanShowAds();
  LogMessage("ShowInterstitial CanShow: " + ToText(canShow));
  // A show that stops here or at the readiness test drops its callback, which is neither stored
  // nor run.
  if (!canShow) return;
  const bool ready = Ads::IsReady(Interstitial, interstitialAdUnitId);
  LogMessage("IsInterstitialReady: " + ToText(ready));
  if (!ready) return LogMessage("Interstitial Not Ready");
  // Stored before Show, so that the paid event finds it.
  if (intAdShownCallback) _interstitialCallback = std::move(intAdShownCallback);
  LogMessage("ShowInterstitial");
  Ads::Show(Interstitial, interstitialAdUnitId);
}

void MaxAds::OnInterstitialLoadedEvent(const std::string&, const AdInfo&) {
  LogMessage("Interstitial loaded");
  // A load ends the run of failures, so the next failure works out its delay from 0 again.
  _interstitialRetryAttempt = 0;
}

void MaxAds::OnInterstitialFailedEvent(const std::string&, const AdError& error) {
  LogFailure("Interstitial failed to load", error);
  // The load is called by its registered name after the delay, and asks CanShowAds again when it
  // runs.
  Invoke("LoadInterstitial", NextRetryDelay(_interstitialRetryAttempt));
}

void MaxAds::InterstitialFailedToDisplayEvent(const std::string&, const AdError& error, const AdInfo&) {
  LogFailure("Interstitial failed to display", error);
  // The replacement is requested at once, without a delay and without touching the retry count,
  // which follows failed loads only.
  LoadInterstitial();
}

void MaxAds::OnInterstitialDismissedEvent(const std::string&, const AdInfo&) {
  LogMessage("Interstitial dismissed");
  LoadInterstitial();
}

void MaxAds::OnInterstitialRevenuePaidEvent(const std::string&, const AdInfo&) {
  LogMessage("Interstitial revenue paid");
  // The callback is taken out of the member before it runs. It therefore runs once, and if it
  // shows another ad, the new callback it stores is not wiped here.
  std::exchange(_interstitialCallback, nullptr)();
}

// Rewarded ads

void MaxAds::InitializeRewardedAds() {
  AdEvents& events = Ads::Events(Rewarded);
  events.loaded += {this, &MaxAds::OnRewardedAdLoadedEvent};
  events.loadFailed += {this, &MaxAds::OnRewardedAdFailedEvent};
  events.displayFailed += {this, &MaxAds::OnRewardedAdFailedToDisplayEvent};
  events.displayed += {this, &MaxAds::OnRewardedAdDisplayedEvent};
  events.clicked += {this, &MaxAds::OnRewardedAdClickedEvent};
  events.hidden += {this, &MaxAds::OnRewardedAdDismissedEvent};
  events.rewardReceived += {this, &MaxAds::OnRewardedAdReceivedRewardEvent};
  events.revenuePaid += {this, &MaxAds::OnRewardedAdRevenuePaidEvent};
  LoadRewardedAd();
}

void MaxAds::LoadRewardedAd() {
  if (CanShowAds()) Ads::Load(Rewarded, rewardedAdUnitId);
}

// The SDK is asked each time instead of a flag being kept. CanShowAds is not part of the answer,
// so true alone does not mean that ShowRewardedAd will show the ad.
bool MaxAds::IsRewardedLoaded() const { return Ads::IsReady(Rewarded, rewardedAdUnitId); }

void MaxAds::ShowRewardedAd(Action<> watchVideoCallBack) {
  if (!CanShowAds()) return;
  if (!IsRewardedLoaded()) return LogMessage("Rewarded ad not ready");
  if (watchVideoCallBack) _rewardAdCallBack = std::move(watchVideoCallBack);
  Ads::Show(Rewarded, rewardedAdUnitId);
}

void MaxAds::OnRewardedAdLoadedEvent(const std::string&, const AdInfo&) {
  LogMessage("Rewarded ad loaded");
  _rewardedRetryAttempt = 0;
}

void MaxAds::OnRewardedAdFailedEvent(const std::string&, const AdError& error) {
  LogFailure("Rewarded ad failed to load", error);
  Invoke("LoadRewardedAd", NextRetryDelay(_rewardedRetryAttempt));
}

void MaxAds::OnRewardedAdFailedToDisplayEvent(const std::string&, const AdError& error, const AdInfo&) {
  LogFailure("Rewarded ad failed to display", error);
  LoadRewardedAd();
}

void MaxAds::OnRewardedAdDisplayedEvent(const std::string&, const AdInfo&) {
  LogMessage("Rewarded ad displayed");
}

void MaxAds::OnRewardedAdClickedEvent(const std::string&, const AdInfo&) {
  LogMessage("Rewarded ad clicked");
}

void MaxAds::OnRewardedAdDismissedEvent(const std::string&, const AdInfo&) {
  LogMessage("Rewarded ad dismissed");
  // Closing grants nothing by itself. The reward event alone runs the callback, and this only gets
  // the next ad ready.
  LoadRewardedAd();
}

void MaxAds::OnRewardedAdReceivedRewardEvent(const std::string&, const AdReward&, const AdInfo&) {
  LogMessage("Rewarded ad received reward");
  // Emptied before the call, as with the interstitial, so a stored callback pays out once.
  std::exchange(_rewardAdCallBack, nullptr)();
}

void MaxAds::OnRewardedAdRevenuePaidEvent(const std::string&, const AdInfo&) {
  LogMessage("Rewarded ad revenue paid");
}

// Banner

void MaxAds::InitializeBannerAds() {
  AdEvents& events = Ads::Events(Banner);
  events.loaded += {this, &MaxAds::OnBannerAdLoadedEvent};
  events.loadFailed += {this, &MaxAds::OnBannerAdFailedEvent};
  events.clicked += {this, &MaxAds::OnBannerAdClickedEvent};
  events.revenuePaid += {this, &MaxAds::OnBannerAdRevenuePaidEvent};
  // The view has to exist before its colour can be set; {0, 0, 0, 1} is opaque black. Showing it
  // is left to a later call.
  Ads::CreateView(Banner, bannerAdUnitId, bannerPosition);
  Ads::SetBackgroundColor(Banner, bannerAdUnitId, {0, 0, 0, 1});
}

void MaxAds::ShowBanner() {
  if (CanShowAds()) Ads::Show(Banner, bannerAdUnitId);
}

void MaxAds::HideBanner() {
  if (CanShowAds()) Ads::Hide(Banner, bannerAdUnitId);
}

void MaxAds::ToggleBannerVisibility() {
  _isBannerShowing ? Ads::Hide(Banner, bannerAdUnitId) : Ads::Show(Banner, bannerAdUnitId);
  _isBannerShowing = !_isBannerShowing;
}

void MaxAds::OnBannerAdLoadedEvent(const std::string&, const AdInfo&) { LogMessage("Banner ad loaded"); }

void MaxAds::OnBannerAdFailedEvent(const std::string&, const AdError& error) {
  // No retry is scheduled here, unlike for the two full-screen formats.
  LogFailure("Banner ad failed to load", error);
}

void MaxAds::OnBannerAdClickedEvent(const std::string&, const AdInfo&) { LogMessage("Banner ad clicked"); }

void MaxAds::OnBannerAdRevenuePaidEvent(const std::string&, const AdInfo&) {
  LogMessage("Banner ad revenue paid");
}

}  // namespace game
