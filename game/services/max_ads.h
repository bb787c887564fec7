// A self-contained ad component with an account of its own and no pacing. It starts the mediation SDK itself,
// so a scene carries either this or the ad facade.
#pragma once

#include <string>

#include "game/gameplay/singleton.h"
#include "game/services/ad_policy.h"
#include "platform/core/task.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/service_settings.h"

namespace game {

// Holds the ad unit ids, retry counts and pending callbacks for one ad account. The public calls
// request and show ads, while the private handlers react to the SDK's events by reloading,
// resetting counts and running callbacks. Each full-screen format has a single callback slot, so a
// later show that brings a callback replaces one that has not run yet.
class MaxAds : public Singleton<MaxAds>, public AdGate {
 public:
  static void Describe(platform::TypeBuilder<MaxAds>& type);

  // Subscribes the handlers and requests the first ad. Call it once, since a second call would add
  // the subscriptions again.
  void InitializeInterstitialAds();
  void LoadInterstitial();
  // The callback runs when the ad has paid, which is before it closes.
  void ShowInterstitial(platform::Action<> intAdShownCallback = {});

  void InitializeRewardedAds();
  void LoadRewardedAd();
  bool IsRewardedLoaded() const;
  // The callback runs when the reward is received, not when the ad opens or closes. Nothing is
  // shown when ads are not allowed or none is loaded.
  void ShowRewardedAd(platform::Action<> watchVideoCallBack = {});

  // Creates the view that the other banner methods act on, so it has to come before them.
  void InitializeBannerAds();
  void ShowBanner();
  void HideBanner();
  void ToggleBannerVisibility();

  // Sets the three formats up over three frames.
  platform::Task<> LoadAds();
  void LogMessage(const std::string& msg) const;

  // Each instance copies the account settings when it is built, so a later change to them does not
  // reach it.
  std::string sdkKey = platform::sdk::Services().standaloneAds.sdkKey;
  std::string interstitialAdUnitId = platform::sdk::Services().standaloneAds.interstitialAdUnitId;
  std::string rewardedAdUnitId = platform::sdk::Services().standaloneAds.rewardedAdUnitId;
  std::string bannerAdUnitId = platform::sdk::Services().standaloneAds.bannerAdUnitId;
  platform::sdk::AdViewPosition bannerPosition = platform::sdk::AdViewPosition::BottomCenter;
  // Governs failure messages as well as progress messages.
  bool debugLogs = true;

 protected:
  void OnStart() override;

 private:
  using AdError = platform::sdk::AdError;
  using AdInfo = platform::sdk::AdInfo;

  void LogFailure(const std::string& what, const AdError& error) const;
  void OnSdkInitialized(const platform::sdk::AdConfiguration& configuration);

  void OnInterstitialLoadedEvent(const std::string& adUnitId, const AdInfo& info);
  void OnInterstitialFailedEvent(const std::string& adUnitId, const AdError& error);
  void InterstitialFailedToDisplayEvent(const std::string& adUnitId, const AdError& error,
                                        const AdInfo& info);
  void OnInterstitialDismissedEvent(const std::string& adUnitId, const AdInfo& info);
  void OnInterstitialRevenuePaidEvent(const std::string& adUnitId, const AdInfo& info);

  void OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& info);
  void OnRewardedAdFailedEvent(const std::string& adUnitId, const AdError& error);
  void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const AdError& error,
                                        const AdInfo& info);
  void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdInfo& info);
  void OnRewardedAdClickedEvent(const std::string& adUnitId, const AdInfo& info);
  void OnRewardedAdDismissedEvent(const std::string& adUnitId, const AdInfo& info);
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const platform::sdk::AdReward& reward,
                                       const AdInfo& info);
  void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& info);

  void OnBannerAdLoadedEvent(const std::string& adUnitId, const AdInfo& info);
  void OnBannerAdFailedEvent(const std::string& adUnitId, const AdError& error);
  void OnBannerAdClickedEvent(const std::string& adUnitId, const AdInfo& info);
  void OnBannerAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& info);

  bool _isBannerShowing = false;
  // Given to NextRetryDelay after a failed load and set back to 0 by a successful one.
  int _interstitialRetryAttempt = 0;
  // Kept apart from the interstitial's count, so a successful load of one format does not reset
  // the other's.
  int _rewardedRetryAttempt = 0;
  // Filled by ShowRewardedAd once an ad is ready, and emptied just before the reward event runs
  // it.
  platform::Action<> _rewardAdCallBack;
  // Emptied by the paid event, not by the ad's closing.
  platform::Action<> _interstitialCallback;
};

}  // namespace game
