/*
 * Registers the settings fields by name and, on creation, copies their references into statics
 * that other code can read without the controller.
 */
#include "game/gameplay/config_controller.h"

using namespace platform;

namespace game {

void ConfigController::Describe(TypeBuilder<ConfigController>& type) {
  type.Base<SingletonDontDestroy>()
      .Field("gameConfig", &ConfigController::gameConfig)
      .Field("soundConfig", &ConfigController::soundConfig)
      .Field("dailyRewardConfig", &ConfigController::dailyRewardConfig)
      .Field("countryConfig", &ConfigController::countryConfig)
      .Field("itemConfig", &ConfigController::itemConfig);
}

void ConfigController::OnCreate() {
  SingletonDontDestroy::OnCreate();
  // The references are copied once, so assigning a field later doesn't change its static.
  Game = gameConfig;
  Sound = soundConfig;
  DailyRewardConfig = dailyRewardConfig;
  CountryConfig = countryConfig;
  ItemConfig = itemConfig;
}

// Goes through the static, so OnCreate must have run with an item config set.
void ConfigController::Initialize() { ItemConfig->UnlockDefaultSkins(); }

}  // namespace game
