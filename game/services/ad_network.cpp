/*
 * Gives ad networks their analytics names and reads the ad account's key and unit ids from the
 * service settings on each call.
 */
#include "game/services/ad_network.h"

#include "platform/sdk/service_settings.h"

namespace game {

using namespace platform;

std::string ToString(AdNetwork network) {
  // Indexed by the enum's value, so the order must match AdNetwork; a new network needs its name
  // at the same position.
  constexpr const char* kNames[] = {"MaxAdNetwork", "AdmobOnly", "MaxAndAdmob", "AdmobAdNetwork"};
  return At(kNames, static_cast<int>(network));
}

const std::string& AdConstants::sdkKey() { return sdk::Services().ads.sdkKey; }
const std::string& AdConstants::bannerAdUnitId() { return sdk::Services().ads.bannerAdUnitId; }
const std::string& AdConstants::interstitialAdUnitId() { return sdk::Services().ads.interstitialAdUnitId; }
const std::string& AdConstants::rewardedAdUnitId() { return sdk::Services().ads.rewardedAdUnitId; }

}  // namespace game
