/*
 * Subscribes one shared handler to the paid event of each format in kAdFormats and turns every
 * such event into an "ad_impression" analytics event.
 */
#include "game/services/revenue_events_manager.h"

#include "platform/sdk/cloud.h"

namespace game {

using namespace platform::sdk;

void RevenueEventsManager::Initialize() {
  for (const AdFormat format : kAdFormats) Ads::Events(format).revenuePaid += &OnAdRevenuePaidEvent;
}

void RevenueEventsManager::OnAdRevenuePaidEvent(const std::string&, const AdInfo& impressionData) {
  // The revenue is passed on unconverted and labelled USD, so it has to arrive in dollars.
  Cloud::LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                    {"ad_source", impressionData.networkName},
                                    {"ad_unit_name", impressionData.adUnitIdentifier},
                                    {"ad_format", impressionData.adFormat},
                                    {"value", impressionData.revenue},
                                    {"currency", "USD"}});
}

}  // namespace game
