// A second pacing for interstitials, by levels finished and seconds played. It counts and can say when one is
// due, but shows nothing: ads go through tovk::AdsManager.
#pragma once

#include "game/gameplay/singleton.h"
#include "platform/core/delegate.h"
#include "platform/core/task.h"

namespace platform::sdk {
struct AdInfo;
}

namespace game {

class Level;

class AdsController : public SingletonDontDestroy<AdsController> {
 public:
  using Callback = platform::Action<>;

  static void Describe(platform::TypeBuilder<AdsController>& type);

  void OnAdsCount(Level* level);
  void Reset();

  bool IsEnableToShowInter() const;
  // Runs `completeCallback` when no interstitial is due.
  void ShowInterstitial(const Callback& completeCallback, const Callback& displayCallback = {});
  void ShowRewardAds(const Callback& /*completeCallback*/, const Callback& /*displayCallback*/ = {},
                     const Callback& /*closeCallback*/ = {}, const Callback& /*skipCallback*/ = {}) {}
  bool IsEnableToShowBanner() const { return false; }
  void ShowBanner() {}
  void HideBanner() {}
  static void OnRevenuePaid(const platform::sdk::AdInfo& /*adInfo*/) {}

  bool IsInitialized = false;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFixedStep() override;

 private:
  platform::Task<> Initialize();

  int _adsCounter = 0;
  float _timePlay = 0;
};

}  // namespace game
