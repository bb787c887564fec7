/*
 * Registers the ad, analytics, remote config and consent types with the platform, and hands the
 * static tuning values over to be reset with the world.
 */
#include "game/services/register.h"

#include "game/services/ads_controller.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/editor_ad_network.h"
#include "game/services/ga_manager.h"
#include "game/services/gdpr_helper.h"
#include "game/services/max_ad_network.h"
#include "game/services/max_ads.h"
#include "game/services/remote_config.h"
#include "game/services/remote_config_loader.h"
#include "game/services/revenue_events_manager.h"
#include "game/services/user_info.h"
#include "platform/core/per_world.h"
#include "platform/core/registry.h"

namespace game {

using namespace platform;

void RegisterServices() {
  Register<tovk::AdsManager, MaxAdNetwork, EditorAdNetwork, AdsController, MaxAds>();
  Register<AnalyticsManager, GAManager, FirebaseAnalyticsManager, RevenueEventsManager,
           MaxAbTestConfigsManager>();
  Register<RemoteConfig, RemoteConfigLoader, Vandrel::Monetization::GDPRHelper>();
  // These are static members, so they belong to no single world and would otherwise carry fetched
  // values over. All six of RemoteConfig's values are listed, and a new one needs adding here.
  ResetWithWorld(RemoteConfig::ab_test_group, RemoteConfig::interstitialAdDelay, RemoteConfig::adStartLevel,
                 RemoteConfig::multiplierStartLevel, RemoteConfig::enableappopen,
                 RemoteConfig::requireInternet);
}

}  // namespace game
