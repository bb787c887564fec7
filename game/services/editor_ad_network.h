// An ad network made of log lines and short delays, for development. Point the facade's adNetwork at it.
#pragma once

#include "game/services/ad_network.h"

namespace game {

class EditorAdNetwork : public IAdNetwork {
 public:
  static void Describe(platform::TypeBuilder<EditorAdNetwork>& type);

  void Initialize() override;
  void LoadRewardedAd() override;
  bool IsRewardedAdLoaded() override;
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
  void ShowAppOpen() override;

 private:
  void AfterGameSeconds(float seconds, platform::Action<> action);

  bool m_AdAvailable = false;
};

}  // namespace game
