/*
 * Brings server values into RemoteConfig in a chain of awaited steps: check the cloud
 * dependencies, set the defaults, fetch, activate, copy. Activation has to come before the copy,
 * which reads what is active. A failed fetch skips both and leaves RemoteConfig as it was. Either
 * way the chain then logs the values in force and schedules the analytics session start.
 */
#include "game/services/remote_config_loader.h"

#include "game/gameplay/data.h"
#include "game/services/analytics_manager.h"
#include "game/services/remote_config.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/kits/tween/tween.h"
#include "platform/scene/routine.h"

namespace game {

using namespace platform;
using namespace platform::sdk;
using namespace platform::sdk::RemoteValues;

namespace {

// The fetch gives up after 5 seconds, and an interval of 0 lets every start ask the server again
// instead of reusing a recent answer.
constexpr FetchSettings kFetchSettings = {.fetchTimeoutMilliseconds = 5000,
                                          .minimumFetchIntervalMilliseconds = 0};
constexpr float kSessionDelaySeconds = 0.25f;

// The keys serve both the defaults and the reads, and must match the names used on the server.
constexpr const char* kAdStartLevel = "ad_start_level";
constexpr const char* kMultiplierStartLevel = "multiplier_start_level";
constexpr const char* kInterAdDelay = "inter_ad_delay";
constexpr const char* kRequireNetwork = "require_network";
constexpr const char* kEnableAppOpen = "enable_appopen";

std::string TimeText(DateTime time) { return time.ToString("MM/dd/yyyy HH:mm:ss"); }

// Describes how the task ended, for the log only. FetchComplete chooses its path by the fetch
// status instead.
const char* OutcomeText(TaskOutcome outcome) {
  if (outcome == TaskOutcome::Canceled) return "Fetch canceled.";
  return outcome == TaskOutcome::Faulted ? "Fetch encountered an error." : "Fetch completed successfully!";
}

}  // namespace

void RemoteConfigLoader::OnStart() { StartRoutine(*this, InitializeFirebaseAndStart()); }

void RemoteConfigLoader::InitializeFirebaseComponents() { StartRoutine(*this, InitializeRemoteConfig()); }

Task<> RemoteConfigLoader::InitializeFirebaseAndStart() {
  dependencyStatus = co_await Cloud::CheckAndFixDependencies();
  // Any other status ends the chain here: RemoteConfig keeps its values, and this run schedules no
  // session start.
  if (dependencyStatus != Cloud::DependencyStatus::Available) {
    Log::Error("Could not resolve all Firebase dependencies: " + ToString(dependencyStatus));
    co_return;
  }
  Cloud::ReportUncaughtExceptionsAsFatal(true);
  co_await InitializeRemoteConfig();
}

Task<> RemoteConfigLoader::InitializeRemoteConfig() {
  // These count only after a successful fetch. If the server then omits multiplier_start_level,
  // the read gives 7 and replaces RemoteConfig's 15; if the fetch fails, 15 stays.
  defaults = Json::Object({{kAdStartLevel, 3},
                           {kMultiplierStartLevel, 7},
                           {kInterAdDelay, 30},
                           {kRequireNetwork, false},
                           {kEnableAppOpen, false}});
  co_await SetDefaults(defaults);
  Log::Message("RemoteConfig configured and ready!");
  // Set before the fetch, so true means that the defaults are in place, not that server values
  // have arrived.
  firebaseInitialized = true;
  co_await SetSettings(kFetchSettings);
  const TaskOutcome outcome = co_await Fetch(TimeSpan());
  co_await FetchComplete(outcome);
}

Task<> RemoteConfigLoader::FetchComplete(TaskOutcome fetchTask) {
  Log::Message(OutcomeText(fetchTask));
  const FetchInfo info = Info();
  // A pending fetch leaves before ApplySavedRemoteConfig, so the session start is not scheduled on
  // this path.
  if (info.lastFetchStatus == FetchStatus::Pending) {
    Log::Message("Latest Fetch call still pending.");
    co_return;
  }
  if (info.lastFetchStatus == FetchStatus::Success) {
    // Fetched values are not visible to the Get calls until they are activated.
    co_await Activate();
    Log::Message(Format("Remote data loaded and ready (last fetch time {0}).", TimeText(info.fetchTime)));
    ApplyFetchedRemoteConfig();
  } else if (info.lastFetchFailureReason == FailureReason::Throttled) {
    Log::Message("Fetch throttled until " + TimeText(info.throttledEndTime));
  } else if (info.lastFetchFailureReason == FailureReason::Error) {
    Log::Message("Fetch failed for unknown reason");
  }
  // Reached after success and failure alike, so a player who is offline still gets a session
  // start.
  ApplySavedRemoteConfig();
}

void RemoteConfigLoader::ApplyFetchedRemoteConfig() {
  // The integers are narrowed to int, so the server's numbers have to fit that range.
  RemoteConfig::adStartLevel = static_cast<int>(GetInteger(kAdStartLevel));
  RemoteConfig::multiplierStartLevel = static_cast<int>(GetInteger(kMultiplierStartLevel));
  RemoteConfig::interstitialAdDelay = static_cast<int>(GetInteger(kInterAdDelay));
  RemoteConfig::requireInternet = GetBool(kRequireNetwork);
  RemoteConfig::enableappopen = GetBool(kEnableAppOpen);
}

void RemoteConfigLoader::ApplySavedRemoteConfig() {
  // Logged after any copy, so the output shows the values the game will use.
  DebugConfigs();
  OnDoneAllLoading();
}

void RemoteConfigLoader::DebugConfigs() {
  Log::Message(
      Format(" \nInterDelay {0} \nStart level {1} \nEnable AppOpen {2} \nRequire Internet {3} \nMultiplier "
             "Level {4}",
             RemoteConfig::interstitialAdDelay, RemoteConfig::adStartLevel, RemoteConfig::enableappopen,
             RemoteConfig::requireInternet, RemoteConfig::multiplierStartLevel));
}

void RemoteConfigLoader::OnDoneAllLoading() {
  // The level is read when the delay ends, 0.25 seconds later, not when the call is scheduled.
  // User properties are set first, so they are in place when the session event is logged. The
  // lambda captures nothing and so does not rely on the loader still existing.
  tween::DelayedCall(kSessionDelaySeconds, [] {
    AnalyticsManager::SetUserPropertiesEvent(Data::CurrentLevel());
    AnalyticsManager::LogSessionStartEvent();
  });
}

}  // namespace game
