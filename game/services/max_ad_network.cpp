/*
 * Connects the game's ad interface to the ad SDK. Enabling the component subscribes its handlers,
 * Initialize starts the SDK, and the SDK's initialized event then sets the unit ids and begins the
 * staggered first loads. After that the SDK's events drive the work: a failed load schedules a
 * retry, and a failed display loads a replacement. Load and show calls for interstitials and
 * rewarded ads run inside TryAdCall, so a standard exception from the SDK does not reach the game.
 */
#include "game/services/max_ad_network.h"

#include <utility>

#include "game/services/ad_policy.h"
#include "game/services/analytics_manager.h"
#include "game/services/ga_manager.h"
#include "platform/core/registry.h"
#include "platform/scene/routine.h"

namespace game {

using namespace platform;
using namespace platform::sdk;
using enum AdFormat;

namespace {

// The first loads are spread out, so that they don't compete with each other at start-up.
constexpr float kSecondsBetweenFirstLoads = 1;

}  // namespace

// The two load methods are registered because the retries below start them by name through Invoke.
// The strings here and there have to stay identical.
void MaxAdNetwork::Describe(TypeBuilder<MaxAdNetwork>& type) {
  type.Base<IAdNetwork>()
      .Field("MRecAdUnitId", &MaxAdNetwork::MRecAdUnitId)
      .Method("LoadInterstitialAd", &MaxAdNetwork::LoadInterstitialAd)
      .Method("LoadRewardedAd", &MaxAdNetwork::LoadRewardedAd);
}

void MaxAdNetwork::OnEnable() { ListenToSdk(true); }
void MaxAdNetwork::OnDisable() { ListenToSdk(false); }

// One list serves both directions: the same object and handler pairs are added on enable and
// removed on disable. A handler added to this list is therefore also detached, and repeated
// enabling does not pile up duplicates.
void MaxAdNetwork::ListenToSdk(bool listen) {
  const auto link = [&](auto& event, auto handler) {
    listen ? event += {this, handler} : event -= {this, handler};
  };
  link(Ads::OnInitialized(), &MaxAdNetwork::OnSdkInitialized);

  AdEvents& rewarded = Ads::Events(Rewarded);
  link(rewarded.rewardReceived, &MaxAdNetwork::OnRewardedAdReceivedReward);
  link(rewarded.hidden, &MaxAdNetwork::OnRewardedAdHidden);
  link(rewarded.loaded, &MaxAdNetwork::OnRewardedAdLoaded);
  link(rewarded.loadFailed, &MaxAdNetwork::OnRewardedAdLoadFailed);
  link(rewarded.displayFailed, &MaxAdNetwork::Rewarded_OnAdDisplayFailedEvent);

  AdEvents& interstitial = Ads::Events(Interstitial);
  link(interstitial.hidden, &MaxAdNetwork::OnInterstitialClosed);
  link(interstitial.loadFailed, &MaxAdNetwork::Interstitial_OnAdLoadFailedEvent);
  link(interstitial.loaded, &MaxAdNetwork::Interstitial_OnAdLoadedEvent);
  link(interstitial.displayFailed, &MaxAdNetwork::Interstitial_OnAdDisplayFailedEvent);

  link(Ads::Events(Banner).loaded, &MaxAdNetwork::Banner_OnAdLoadedEvent);
  link(Ads::Events(Banner).loadFailed, &MaxAdNetwork::Banner_OnAdLoadFailedEvent);
}

void MaxAdNetwork::Initialize() {
  Ads::SetSdkKey(AdConstants::sdkKey());
  // The key is set first because the SDK needs it to start. The result arrives through
  // OnSdkInitialized, so the component has to be enabled by then.
  Ads::Initialize();
}

void MaxAdNetwork::OnSdkInitialized(const AdConfiguration&) {
  _maxInitComplete = true;
  // The ids must be in place before the routine starts, since its first step already uses the
  // banner id.
  SetUpAdKeys();
  StartRoutine(*this, Init_Ads());
}

void MaxAdNetwork::SetUpAdKeys() {
  bannerAdUnitId = AdConstants::bannerAdUnitId();
  interstitialAdUnitId = AdConstants::interstitialAdUnitId();
  rewardedAdUnitId = AdConstants::rewardedAdUnitId();
}

// With a spacing of 1 second, the banner is created at once, the interstitial load starts after
// about 1 second and the rewarded load after about 2.
Task<> MaxAdNetwork::Init_Ads() {
  InitializeBannerAds();
  co_await WaitForRealSeconds(kSecondsBetweenFirstLoads);
  LoadInterstitialAd();
  co_await WaitForRealSeconds(kSecondsBetweenFirstLoads);
  LoadRewardedAd();
}

// Banner

void MaxAdNetwork::InitializeBannerAds() {
  Ads::CreateView(Banner, bannerAdUnitId, AdViewPosition::BottomCenter);
  // The four values are colour channels and opacity, giving an opaque white strip behind the
  // banner.
  Ads::SetBackgroundColor(Banner, bannerAdUnitId, {1, 1, 1, 1});
}

bool MaxAdNetwork::IsBannerAdLoaded() { return isBannerLoaded; }

void MaxAdNetwork::ShowBanner() {
  GAManager::LogBannerShownEvent(AdNetwork::MaxAdNetwork);
  Ads::Show(Banner, bannerAdUnitId);
}

void MaxAdNetwork::HideBanner() { Ads::Hide(Banner, bannerAdUnitId); }

// The banner counts as loaded from its first successful load; showing or hiding it does not touch
// the flag.
void MaxAdNetwork::Banner_OnAdLoadedEvent(const std::string&, const AdInfo&) {
  isBannerLoaded = true;
  initComplete = true;
}

// Interstitials

void MaxAdNetwork::LoadInterstitialAd() {
  TryAdCall("load_interstitial", [&] { Ads::Load(Interstitial, interstitialAdUnitId); });
}

bool MaxAdNetwork::IsInterstitialAdLoaded() { return Ads::IsReady(Interstitial, interstitialAdUnitId); }

// True means that the SDK accepted the call without a standard exception. A display failure can
// still follow, through the displayFailed event.
bool MaxAdNetwork::ShowInterstitial(const std::string& placement) {
  return TryAdCall("show_interstitial", [&] { Ads::Show(Interstitial, interstitialAdUnitId, placement); });
}

void MaxAdNetwork::Interstitial_OnAdLoadFailedEvent(const std::string&, const AdError&) {
  // Waits before trying again, so that a lost connection does not cause a tight loop of requests.
  // Interstitials and rewarded ads each pass their own attempt counter, which keeps failures of
  // one from affecting the other's delay.
  Invoke("LoadInterstitialAd", NextRetryDelay(interAdRetryAttempt));
}

void MaxAdNetwork::Interstitial_OnAdDisplayFailedEvent(const std::string&, const AdError&, const AdInfo&) {
  if (_maxInitComplete) AnalyticsManager::LogInterVideoDisplayFailedEvent(AdNetwork::MaxAdNetwork);
  // The ad that failed to display is not retried; a fresh one is requested for the next chance.
  LoadInterstitialAd();
}

// Rewarded ads

void MaxAdNetwork::LoadRewardedAd() {
  TryAdCall("load_rewarded", [&] { Ads::Load(Rewarded, rewardedAdUnitId); });
}

bool MaxAdNetwork::IsRewardedAdLoaded() { return Ads::IsReady(Rewarded, rewardedAdUnitId); }

void MaxAdNetwork::ShowRewardedAd(const std::string& placement, Action<bool> callback) {
  // Stored before the show call, so it is in place when the reward event arrives. A later call
  // replaces it, so only one callback is held at a time.
  actionToCallOnRewardedAdReceivedReward = std::move(callback);
  TryAdCall("show_rewarded", [&] { Ads::Show(Rewarded, rewardedAdUnitId, placement); });
}

void MaxAdNetwork::OnRewardedAdLoadFailed(const std::string&, const AdError&) {
  Invoke("LoadRewardedAd", NextRetryDelay(rewardedAdRetryAttempt));
}

void MaxAdNetwork::Rewarded_OnAdDisplayFailedEvent(const std::string&, const AdError&, const AdInfo&) {
  if (_maxInitComplete) AnalyticsManager::LogRewardedVideoDisplayFailedEvent(AdNetwork::MaxAdNetwork);
  LoadRewardedAd();
}

void MaxAdNetwork::OnRewardedAdReceivedReward(const std::string&, const AdReward&, const AdInfo&) {
  // The field is emptied before the callback runs. A callback that itself shows another rewarded
  // ad can then store a new one without having it wiped, and the old one is not kept for a second
  // run.
  std::exchange(actionToCallOnRewardedAdReceivedReward, nullptr)(true);
}

// Medium rectangles

void MaxAdNetwork::InitializeMRecAds() {
  Ads::CreateView(MRec, MRecAdUnitId, AdViewPosition::BottomCenter);
  AdEvents& events = Ads::Events(MRec);
  events.loaded += {this, &MaxAdNetwork::OnMRecAdLoadedEvent};
  events.loadFailed += {this, &MaxAdNetwork::OnMRecAdLoadFailedEvent};
  events.clicked += {this, &MaxAdNetwork::OnMRecAdClickedEvent};
  events.revenuePaid += {this, &MaxAdNetwork::OnMRecAdRevenuePaidEvent};
  events.expanded += {this, &MaxAdNetwork::OnMRecAdExpandedEvent};
  events.collapsed += {this, &MaxAdNetwork::OnMRecAdCollapsedEvent};
  // Loading comes last, after the handlers are attached, so that the first result is not missed.
  Ads::Load(MRec, MRecAdUnitId);
}

bool MaxAdNetwork::IsMrecAdLoaded() { return isMrecLoaded; }

void MaxAdNetwork::ShowMRec(const std::string& placement) {
  // A repeated show is ignored before the log line, so one appearance gives one shown event.
  if (isMRecShowing) return;
  GAManager::LogMRecShownEvent(placement, AdNetwork::MaxAdNetwork);
  Ads::Show(MRec, MRecAdUnitId);
  isMRecShowing = true;
}

void MaxAdNetwork::HideMRec() {
  // The exchange clears the flag and tests its old value in one step, so hiding twice, or hiding
  // before any show, does not reach the SDK.
  if (std::exchange(isMRecShowing, false)) Ads::Hide(MRec, MRecAdUnitId);
}

}  // namespace game
