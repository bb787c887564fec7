// The shipped ad network. It keeps an interstitial and a rewarded ad loaded through the mediation SDK, and
// shows whatever it is asked to: pacing is the facade's business.
#pragma once

#include "game/services/ad_network.h"
#include "platform/core/task.h"
#include "platform/sdk/ad_mediation.h"

namespace game {

class MaxAdNetwork : public IAdNetwork {
 public:
  static void Describe(platform::TypeBuilder<MaxAdNetwork>& type);

  void Initialize() override;
  void LoadRewardedAd() override;
  bool IsRewardedAdLoaded() override;
  // The callback is given true once the reward is earned; an ad closed before that never calls it.
  void ShowRewardedAd(const std::string& placement, platform::Action<bool> callback) override;
  void LoadInterstitialAd() override;
  bool IsInterstitialAdLoaded() override;
  bool IsBannerAdLoaded() override;
  bool IsMrecAdLoaded() override;
  bool ShowInterstitial(const std::string& placement) override;
  void ShowBanner() override;
  void HideBanner() override;
  void ShowMRec(const std::string& placement) override;
  void HideMRec() override;
  void ShowAppOpen() override {}

  void InitializeMRecAds();  // Nothing in the game calls it, and MRecAdUnitId ships empty.

  std::string bannerAdUnitId = AdConstants::bannerAdUnitId();
  std::string interstitialAdUnitId = AdConstants::interstitialAdUnitId();
  std::string rewardedAdUnitId = AdConstants::rewardedAdUnitId();
  std::string MRecAdUnitId;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  using AdError = platform::sdk::AdError;
  using AdInfo = platform::sdk::AdInfo;

  void ListenToSdk(bool listen);
  void OnSdkInitialized(const platform::sdk::AdConfiguration& configuration);
  void SetUpAdKeys();
  platform::Task<> Init_Ads();
  void InitializeBannerAds();

  void Banner_OnAdLoadedEvent(const std::string& adUnitId, const AdInfo& info);
  void Banner_OnAdLoadFailedEvent(const std::string&, const AdError&) { isBannerLoaded = false; }

  void Interstitial_OnAdLoadedEvent(const std::string&, const AdInfo&) { interAdRetryAttempt = 0; }
  void Interstitial_OnAdLoadFailedEvent(const std::string& adUnitId, const AdError& error);
  void Interstitial_OnAdDisplayFailedEvent(const std::string& adUnitId, const AdError& error,
                                           const AdInfo& info);
  void OnInterstitialClosed(const std::string&, const AdInfo&) { LoadInterstitialAd(); }

  void OnRewardedAdLoaded(const std::string&, const AdInfo&) { rewardedAdRetryAttempt = 0; }
  void OnRewardedAdLoadFailed(const std::string& adUnitId, const AdError& error);
  void Rewarded_OnAdDisplayFailedEvent(const std::string& adUnitId, const AdError& error, const AdInfo& info);
  void OnRewardedAdReceivedReward(const std::string& adUnitId, const platform::sdk::AdReward& reward,
                                  const AdInfo& info);
  void OnRewardedAdHidden(const std::string&, const AdInfo&) { LoadRewardedAd(); }

  void OnMRecAdLoadedEvent(const std::string&, const AdInfo&) { isMrecLoaded = true; }
  void OnMRecAdLoadFailedEvent(const std::string&, const AdError&) { isMrecLoaded = false; }
  void OnMRecAdClickedEvent(const std::string&, const AdInfo&) {}
  void OnMRecAdRevenuePaidEvent(const std::string&, const AdInfo&) {}
  void OnMRecAdExpandedEvent(const std::string&, const AdInfo&) {}
  void OnMRecAdCollapsedEvent(const std::string&, const AdInfo&) {}

  platform::Action<bool> actionToCallOnRewardedAdReceivedReward;
  bool _maxInitComplete = false;
  bool isBannerLoaded = false;
  bool isMrecLoaded = false;
  // Failed loads in a row. The next try waits 2 to the power of this many seconds, 64 at most.
  int rewardedAdRetryAttempt = 0;
  int interAdRetryAttempt = 0;
  bool isMRecShowing = false;
};

}  // namespace game
