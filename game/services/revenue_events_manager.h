// Reports each paid ad impression to the cloud service's analytics.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/sdk/ad_mediation.h"

namespace game {

class RevenueEventsManager : public platform::Component {
 public:
  // Call it once: every call adds a subscription.
  static void Initialize();
  static void OnAdRevenuePaidEvent(const std::string& adUnitId, const platform::sdk::AdInfo& impressionData);
};

}  // namespace game
