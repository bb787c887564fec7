// A world that holds the shipped services and nothing else, on a wall clock that moves only when told to.
#pragma once

#include <gmock/gmock.h>

#include <thread>

#include "game/gameplay/data.h"
#include "game/register.h"
#include "game/services/ads_manager.h"
#include "platform/core/file.h"
#include "platform/scene/application.h"
#include "platform/scene/resources.h"
#include "platform/sdk/placeholder_ad.h"
#include "platform/sdk/remote_values.h"
#include "tests/support/analytics_log.h"
#include "tests/support/ui_test.h"

namespace game {

class ServicesTest : public test::UiTest {
 protected:
  ServicesTest() { RegisterGame(); }

  static void SetRemoteAddress(const std::string& address) {
    platform::WriteFile(platform::Application::DataFolder() + "/services.json",
                        platform::Json::Object({{"remoteConfigAddress", address}}).Dump());
  }

  // Returns once the fetch has ended and the first ads have had time to load.
  void StartServices() {
    using namespace platform::sdk::RemoteValues;
    platform::Instantiate(*platform::Resources::Load<platform::SceneObject>("Templates/Services"));
    while (Info().lastFetchStatus == FetchStatus::Pending) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    RunFor(3);
  }

  void Pass(double seconds) { clock.Advance(platform::TimeSpan::FromSeconds(seconds)); }

  static tovk::AdsManager& Facade() { return *tovk::AdsManager::Instance(); }

  bool AskForInterstitial() {
    return Facade().ShowInterstitial(AdsPlacement::int_level_reload, [this] { ++callbacks; });
  }

  void CloseAd() {
    RunFor(0.1f);
    Click("CloseAd");
    RunFor(0.5f);
  }

  platform::ManualWallClock clock{platform::DateTime(2024, 3, 9, 12)};
  test::AnalyticsLog analytics;
  int callbacks = 0;
};

}  // namespace game
