/*
 * Passes game and ad events on to GAManager, which builds the event texts, so callers such as the
 * ad network need not know the analytics service. The logging methods are static and hold no state
 * here; the one that does more than forward is the interstitial shown event, which also raises a
 * stored count. Control runs from caller to facade to GAManager and then to the service. TryAdCall
 * stands apart from the events: it is the guard that ad code puts around SDK calls. MaxAdNetwork
 * also calls GAManager directly for a few shown events, so a change made only here does not reach
 * those.
 */
#include "game/services/analytics_manager.h"

#include "game/services/ga_manager.h"
#include "game/services/revenue_events_manager.h"
#include "game/services/user_info.h"
#include "platform/core/numeric.h"

namespace game {

using namespace platform;

// Asks for the object to outlive scene changes, then starts analytics and revenue reporting. On
// iOS the GAManager call returns without starting anything, because the service waits there for
// the tracking answer.
void AnalyticsManager::OnCreate() {
  KeepAcrossScenes(GetObject());
  GAManager::Initialize();
  RevenueEventsManager::Initialize();
}

// The argument is ignored. This ends in the same stored-key check as LogFirstLaunchEvent, so
// calling both still sends one event.
void AnalyticsManager::SetUserPropertiesEvent(int) { LogFirstLaunchEvent(); }

void AnalyticsManager::LogFirstLaunchEvent() { GAManager::LogFirstSessionEvent(); }

void AnalyticsManager::LogSessionStartEvent() { GAManager::LogSessionStartEvent(); }

void AnalyticsManager::LogTutorialShownEvent() { GAManager::LogTutorialShownEvent(); }

void AnalyticsManager::LogTutorialCompleteEvent(int moves) { GAManager::LogTutorialCompleteEvent(moves); }

void AnalyticsManager::LogLevelStartEvent(int level) { GAManager::LogLevelStartEvent(level); }

void AnalyticsManager::LogLevelCompletedEvent(int level) { GAManager::LogLevelCompletedEvent(level); }

void AnalyticsManager::LogInterstitialTriedEvent(AdNetwork network) {
  GAManager::LogInterstitialTriedEvent(network);
}

// Of the interstitial events, only the shown one carries a placement; this one is told apart by
// network alone.
void AnalyticsManager::LogInterstitialSuccessEvent(AdNetwork network) {
  GAManager::LogInterstitialSuccessEvent(network);
}

void AnalyticsManager::LogInterstitialFailedEvent(AdNetwork network) {
  GAManager::LogInterstitialFailedEvent(network);
}

void AnalyticsManager::LogInterstitialShownEvent(const std::string& placement, AdNetwork network) {
  GAManager::LogInterstitialShownEvent(placement, network);
  // The addition saturates, so a count already at its maximum stays there instead of wrapping to a
  // negative number. An ordinary count of 4 becomes 5.
  UserInfo::SetWatchedInterstitialCount(SaturatingAdd(UserInfo::WatchedInterstitialCount(), 1));
}

void AnalyticsManager::LogInterVideoDisplayFailedEvent(AdNetwork network) {
  GAManager::LogInterstitialDisplayFailedEvent(network);
}

void AnalyticsManager::LogRewardedVideoTriedEvent(AdNetwork network) {
  GAManager::LogRewardedVideoTriedEvent(network);
}

void AnalyticsManager::LogRewardedVideoSuccessEvent(AdNetwork network) {
  GAManager::LogRewardedVideoSuccessEvent(network);
}

void AnalyticsManager::LogRewardedVideoFailedEvent(AdNetwork network) {
  GAManager::LogRewardedVideoFailedEvent(network);
}

// Unlike its interstitial counterpart, this keeps no count of ads watched.
void AnalyticsManager::LogRewardedVideoShownEvent(const std::string& placement, AdNetwork network) {
  GAManager::LogRewardedVideoEvent(placement, network);
}

void AnalyticsManager::LogRewardedVideoDisplayFailedEvent(AdNetwork network) {
  GAManager::LogRewardedVideoDisplayFailedEvent(network);
}

void AnalyticsManager::LogBannerTriedEvent(AdNetwork network) { GAManager::LogBannerTriedEvent(network); }

void AnalyticsManager::LogBannerLoadSuccessEvent(AdNetwork network) {
  GAManager::LogBannerLoadSuccessEvent(network);
}

void AnalyticsManager::LogBannerLoadFailedEvent(AdNetwork network) {
  GAManager::LogBannerLoadFailedEvent(network);
}

void AnalyticsManager::LogBannerShownEvent(AdNetwork network) { GAManager::LogBannerShownEvent(network); }

void AnalyticsManager::LogBannerHideEvent(AdNetwork network) { GAManager::LogBannerHideEvent(network); }

void AnalyticsManager::LogBannerFailedToDisplayEvent(AdNetwork network) {
  GAManager::LogBannerFailedToDisplayEvent(network);
}

void AnalyticsManager::LogMrecTriedEvent(AdNetwork network) { GAManager::LogMRecTriedEvent(network); }

void AnalyticsManager::LogMrecLoadSuccessEvent(AdNetwork network) {
  GAManager::LogMrecLoadSuccessEvent(network);
}

void AnalyticsManager::LogMrecLoadFailedEvent(AdNetwork network) {
  GAManager::LogMrecLoadFailedEvent(network);
}

void AnalyticsManager::LogMRecShownEvent(const std::string& placement, AdNetwork network) {
  GAManager::LogMRecShownEvent(placement, network);
}

void AnalyticsManager::LogMRecHideEvent(const std::string& placement) {
  GAManager::LogMRecHideEvent(placement);
}

void AnalyticsManager::LogMrecFailedToDisplayEvent(AdNetwork network) {
  GAManager::LogMrecFailedToDisplayEvent(network);
}

// True means only that `call` returned normally, not that an ad loaded or appeared; those results
// arrive later through SDK events. Only exceptions derived from std::exception are caught, and
// others pass through to the caller. For operation "load_rewarded" and an error text "timeout",
// the sink is given "crashlog: load_rewarded_timeout".
bool TryAdCall(const std::string& operation, const Action<>& call) {
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    FirebaseAnalyticsManager::LogStringEvent("crashlog: " + operation + "_" + error.what());
    return false;
  }
}

}  // namespace game
