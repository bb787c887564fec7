// The stand-in for a game analytics service. Its events go to the event journal; until it has been
// initialised they are dropped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdk::Analytics {

enum class ProgressionStatus { Start, Complete };
enum class AdAction { Show };
enum class AdType { Interstitial, RewardedVideo };

void Initialize();
// From now on each paid impression of the ad mediation is recorded, as "impression".
void SubscribeToAdImpressions();

void DesignEvent(std::string_view name);
// Recorded as "progression".
void ProgressionEvent(ProgressionStatus status, const std::vector<std::string>& names,
                      std::optional<int> score = {});
// Recorded as "ad".
void AdEvent(AdAction action, AdType type, std::string_view adSdkName, std::string_view placement);

// Hears the player's answer to the system's question whether the game may track them.
class TrackingListener {
 public:
  virtual ~TrackingListener() = default;
  virtual void GameAnalyticsATTListenerNotDetermined() = 0;
  virtual void GameAnalyticsATTListenerRestricted() = 0;
  virtual void GameAnalyticsATTListenerDenied() = 0;
  virtual void GameAnalyticsATTListenerAuthorized() = 0;
};

// No host of ours can put the question, so the answer is always "not determined".
void RequestTrackingAuthorization(TrackingListener& listener);

}  // namespace platform::sdk::Analytics
