// Starts the analytics service and writes the game's events to it. Dashboards match on the event names, so
// their spelling, irregular as it is, must not change.
#pragma once

#include <string>

#include "game/services/ad_network.h"
#include "platform/scene/component.h"
#include "platform/sdk/analytics.h"

namespace game {

// The logging methods are static and need no instance, but on iOS a component of this class has to
// be in a scene: its OnStart makes the tracking request, and the answer comes back to that
// instance. Without one, the service is never started there. On other systems Initialize is
// enough.
class GAManager : public platform::Component, public platform::sdk::Analytics::TrackingListener {
 public:
  using AdAction = platform::sdk::Analytics::AdAction;

  // Names the stored setting that marks the first session as reported. Renaming it would make
  // existing installs report a first session again.
  static constexpr const char* GaFirstSessionKey = "GaFirstSessionKey";

  // Where the player must first be asked about tracking, this does nothing: the answer starts the service.
  static void Initialize();

  static void LogFirstSessionEvent();
  static void LogSessionStartEvent();
  static void LogTutorialShownEvent();
  static void LogTutorialCompleteEvent(int moves);
  static void LogLevelStartEvent(int level);
  static void LogLevelCompletedEvent(int level);

  static void LogInterstitialTriedEvent(AdNetwork network);
  static void LogInterstitialSuccessEvent(AdNetwork network);
  static void LogInterstitialFailedEvent(AdNetwork network);
  // Sends two events, a design event with placement and network, and an ad event with the
  // placement. LogRewardedVideoEvent does the same for rewarded videos.
  static void LogInterstitialShownEvent(const std::string& placement, AdNetwork network);
  static void LogInterstitialDisplayFailedEvent(AdNetwork network);

  static void LogRewardedVideoTriedEvent(AdNetwork network);
  static void LogRewardedVideoSuccessEvent(AdNetwork network);
  static void LogRewardedVideoFailedEvent(AdNetwork network);
  static void LogRewardedVideoEvent(const std::string& placement, AdNetwork network);
  static void LogRewardedVideoDisplayFailedEvent(AdNetwork network);

  static void LogBannerTriedEvent(AdNetwork network);
  static void LogBannerLoadSuccessEvent(AdNetwork network);
  static void LogBannerLoadFailedEvent(AdNetwork network);
  static void LogBannerShownEvent(AdNetwork network);
  static void LogBannerHideEvent(AdNetwork network);
  static void LogBannerFailedToDisplayEvent(AdNetwork network);

  static void LogMRecTriedEvent(AdNetwork network);
  static void LogMrecLoadSuccessEvent(AdNetwork network);
  static void LogMrecLoadFailedEvent(AdNetwork network);
  static void LogMRecShownEvent(const std::string& placement, AdNetwork network);
  static void LogMRecHideEvent(const std::string& placement);
  static void LogMrecFailedToDisplayEvent(AdNetwork network);

  static void LogGAInterstitialVideoEvent(AdAction action, const std::string& placement);
  static void LogGARewardedVideoEvent(AdAction action, const std::string& placement);

  // Each of the four answers starts the service, a refusal included, so an answer handled
  // differently would leave analytics off for those players.
  void GameAnalyticsATTListenerNotDetermined() override { StartService(); }
  void GameAnalyticsATTListenerRestricted() override { StartService(); }
  void GameAnalyticsATTListenerDenied() override { StartService(); }
  void GameAnalyticsATTListenerAuthorized() override { StartService(); }

 protected:
  void OnStart() override;

 private:
  // Private because the choice of moment matters: callers go through Initialize, which holds the
  // start back on iOS.
  static void StartService();
};

}  // namespace game
