// What the ad facade asks of an ad network, and the account that the shipped network runs on.
#pragma once

#include <string>

#include "platform/core/delegate.h"
#include "platform/scene/component.h"

namespace game {

// A value's name is the network's name in analytics events.
enum class AdNetwork { MaxAdNetwork, AdmobOnly, MaxAndAdmob, AdmobAdNetwork };
std::string ToString(AdNetwork network);

// From the service settings.
namespace AdConstants {
const std::string& sdkKey();
const std::string& bannerAdUnitId();
const std::string& interstitialAdUnitId();
const std::string& rewardedAdUnitId();
}  // namespace AdConstants

class IAdNetwork : public platform::Component {
 public:
  // True once the network has had a banner to show.
  bool InitComplete() const { return initComplete; }

  virtual void Initialize() = 0;
  virtual void LoadRewardedAd() = 0;
  virtual bool IsRewardedAdLoaded() = 0;
  // `callback` receives true when the reward was earned.
  virtual void ShowRewardedAd(const std::string& placement, platform::Action<bool> callback) = 0;
  virtual void LoadInterstitialAd() = 0;
  virtual bool IsInterstitialAdLoaded() = 0;
  virtual bool IsBannerAdLoaded() = 0;
  virtual bool IsMrecAdLoaded() = 0;
  // False when the request was lost, so that neither a close nor a display failure will follow.
  virtual bool ShowInterstitial(const std::string& placement) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowMRec(const std::string& placement) = 0;
  virtual void HideMRec() = 0;
  virtual void ShowAppOpen() = 0;

 protected:
  platform::Action<bool> m_RewardedVideoAdCallback;
  bool initComplete = false;
};

}  // namespace game
