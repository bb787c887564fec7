// The analytics facade: one operation for each event that the game reports. GAManager spells the names.
#pragma once

#include <string>

#include "game/services/ad_network.h"
#include "platform/core/delegate.h"
#include "platform/scene/component.h"

namespace game {

// Creating one starts the analytics service and the reporting of ad revenue.
class AnalyticsManager : public platform::Component {
 public:
  static void SetUserPropertiesEvent(int lvl);
  // Sent once for each install.
  static void LogFirstLaunchEvent();
  static void LogSessionEndEvent() {}
  static void LogSessionStartEvent();
  static void LogTutorialShownEvent();
  static void LogTutorialCompleteEvent(int moves);
  static void LogLevelStartEvent(int level);
  static void LogLevelCompletedEvent(int level);

  static void LogInterstitialTriedEvent(AdNetwork network);
  static void LogInterstitialSuccessEvent(AdNetwork network);
  static void LogInterstitialFailedEvent(AdNetwork network);
  static void LogInterstitialShownEvent(const std::string& placement, AdNetwork network);
  static void LogInterVideoDisplayFailedEvent(AdNetwork network);

  static void LogRewardedVideoTriedEvent(AdNetwork network);
  static void LogRewardedVideoSuccessEvent(AdNetwork network);
  static void LogRewardedVideoFailedEvent(AdNetwork network);
  static void LogRewardedVideoShownEvent(const std::string& placement, AdNetwork network);
  static void LogRewardedVideoDisplayFailedEvent(AdNetwork network);

  static void LogBannerTriedEvent(AdNetwork network);
  static void LogBannerLoadSuccessEvent(AdNetwork network);
  static void LogBannerLoadFailedEvent(AdNetwork network);
  static void LogBannerShownEvent(AdNetwork network);
  static void LogBannerHideEvent(AdNetwork network);
  static void LogBannerFailedToDisplayEvent(AdNetwork network);

  static void LogMrecTriedEvent(AdNetwork network);
  static void LogMrecLoadSuccessEvent(AdNetwork network);
  static void LogMrecLoadFailedEvent(AdNetwork network);
  static void LogMRecShownEvent(const std::string& placement, AdNetwork network);
  static void LogMRecHideEvent(const std::string& placement);
  static void LogMrecFailedToDisplayEvent(AdNetwork network);

 protected:
  void OnCreate() override;
};

// The sink for the ad layer's failure texts. It keeps none.
class FirebaseAnalyticsManager : public platform::Component {
 public:
  static void LogStringEvent(const std::string& /*value*/) {}
};

// An ad is never worth a broken game: an exception from `call` goes to the sink, and gives false.
bool TryAdCall(const std::string& operation, const platform::Action<>& call);

}  // namespace game
