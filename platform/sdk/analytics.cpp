/*
 * Turns analytics calls into journal entries. The event functions pack their arguments into JSON
 * details and hand them to Record, which drops them until Initialize has set a per-world flag.
 * Paid ad impressions come by another path: a listener on each ad format's revenuePaid event
 * passes them to Record as well.
 */
#include "platform/sdk/analytics.h"

#include <utility>

#include "platform/core/per_world.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/event_journal.h"

namespace platform::sdk::Analytics {
namespace {

struct State {
  bool initialized = false;
  bool hearsImpressions = false;
};

void Record(std::string_view name, std::string_view kind, const std::vector<Json::Member>& details = {}) {
  // Checked for each event rather than on subscribing, so SubscribeToAdImpressions may come before
  // Initialize; impressions count from then on.
  if (PerWorld<State>().initialized) RecordEvent(name, kind, details);
}

void RecordImpression(const std::string&, const AdInfo& ad) {
  Record("impression", "impression",
         {{"format", ad.adFormat},
          {"network", ad.networkName},
          {"placement", ad.placement},
          {"revenue", ad.revenue}});
}

}  // namespace

void Initialize() { PerWorld<State>().initialized = true; }

void SubscribeToAdImpressions() {
  // Without this flag a second call would add the listener again and record each impression twice.
  if (std::exchange(PerWorld<State>().hearsImpressions, true)) return;
  for (const AdFormat format : kAdFormats) Ads::Events(format).revenuePaid += &RecordImpression;
}

void DesignEvent(std::string_view name) { Record(name, "design"); }

void ProgressionEvent(ProgressionStatus status, const std::vector<std::string>& names,
                      std::optional<int> score) {
  std::vector<Json::Member> details = {{"status", status == ProgressionStatus::Start ? "Start" : "Complete"},
                                       {"progression", Json::Array({names.begin(), names.end()})}};
  // With no score the entry lacks the member altogether, while a score of 0 is written.
  if (score) details.push_back({"score", *score});
  Record("progression", "progression", details);
}

void AdEvent(AdAction action, AdType type, std::string_view adSdkName, std::string_view placement) {
  // Both tables follow the order of their enumerators, so a new enumerator needs its name at the
  // same place.
  constexpr const char* kActions[] = {"Show"};
  constexpr const char* kTypes[] = {"Interstitial", "RewardedVideo"};
  Record("ad", "ad",
         {{"action", At(kActions, static_cast<int>(action))},
          {"type", At(kTypes, static_cast<int>(type))},
          {"sdk", adSdkName},
          {"placement", placement}});
}

void RequestTrackingAuthorization(TrackingListener& listener) {
  listener.GameAnalyticsATTListenerNotDetermined();
}

}  // namespace platform::sdk::Analytics
