// The one way in to ads. It decides whether an interstitial may be shown now, and reports each attempt.
#pragma once

#include <string>

#include "game/services/ad_network.h"
#include "game/services/ad_policy.h"
#include "platform/core/date_time.h"
#include "platform/core/task.h"

namespace platform::sdk {
struct AdConfiguration;
struct AdError;
struct AdInfo;
}  // namespace platform::sdk

namespace game {

// A value's name is the placement that the network and analytics are given.
enum class AdsPlacement {
  int_level_complete_continue,
  int_app_open,
  int_no_thanks_reward_multiplier,
  int_no_thanks_challenge_offer,
  int_no_thanks_boss_offer,
  int_level_reload,
  int_settings_home,
};
std::string ToString(AdsPlacement placement);

namespace tovk {

class AdsManager : public platform::Component, public AdGate {
 public:
  static void Describe(platform::TypeBuilder<AdsManager>& type);

  // Never empty. When no scene holds a facade, one is made that has no network and refuses every request.
  static platform::Ref<AdsManager> Instance();

  // True when the ad was handed to the network. A request that the pacing refuses does not run
  // `actionToCall`; any other does, when its ad closes or turns out not to be coming.
  bool ShowInterstitial(AdsPlacement placement, platform::Action<> actionToCall = {});
  // `callback` runs only when the reward is earned.
  void ShowRewardedAd(const std::string& placement, platform::Action<bool> callback = {});
  void ShowBanner();
  void HideBanner();
  void ShowAppOpenAd();

  void OnInterstitialClosed();
  void OnAppOpenDismissedEvent(const std::string& adUnitId, const platform::sdk::AdInfo& info);

  bool IsInterstitialAdLoaded() const;
  bool IsRewardedAdLoaded() const;
  bool IsInterCanBeSeenAfterLastInter();
  static bool IsInternetAvailable() { return IsNetworkAvailable(); }

  platform::Ref<IAdNetwork> adNetwork;
  double timePassedSinceLastInter = 0;  // Seconds, as of the latest pacing check.

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Initialize();
  platform::Task<> WaitForBannerInit();
  bool IsNetworkStarted() const { return isMaxInitialized && adNetwork; }
  bool CanShowInterAd();
  bool CallInterstitial(const std::string& placement);
  void EndInterstitial();
  void AllowAppOpenAdSoon();

  void OnSdkInitialized(const platform::sdk::AdConfiguration& configuration);
  void OnFullScreenAdHidden(const std::string& adUnitId, const platform::sdk::AdInfo& info);
  void OnInterstitialFailedToDisplay(const std::string& adUnitId, const platform::sdk::AdError& error,
                                     const platform::sdk::AdInfo& info);

  static inline platform::Ref<AdsManager> m_Instance;

  bool canShowInterstitial = true;  // False while an interstitial is under way.
  bool canShowAppOpenAd = false;
  platform::Action<> interAdCallback;
  platform::DateTime lastDisplayInterstitialTime;
  bool isMaxInitialized = false;
};

}  // namespace tovk
}  // namespace game
