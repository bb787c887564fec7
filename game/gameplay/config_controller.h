// Publishes the settings assets as statics, from the loading scene on.
#pragma once

#include "game/gameplay/country_config.h"
#include "game/gameplay/daily_reward_config.h"
#include "game/gameplay/game_config.h"
#include "game/gameplay/item_config.h"
#include "game/gameplay/singleton.h"
#include "game/gameplay/sound_config.h"

namespace game {

class ConfigController : public SingletonDontDestroy<ConfigController> {
 public:
  static void Describe(platform::TypeBuilder<ConfigController>& type);

  // Unlocks and equips the default items.
  void Initialize();

  // The fields below, published when the loading scene's controller is created; empty before that.
  static inline platform::Ref<GameConfig> Game;
  static inline platform::Ref<SoundConfig> Sound;
  static inline platform::Ref<game::DailyRewardConfig> DailyRewardConfig;
  static inline platform::Ref<game::CountryConfig> CountryConfig;
  static inline platform::Ref<game::ItemConfig> ItemConfig;

  platform::Ref<GameConfig> gameConfig;
  platform::Ref<SoundConfig> soundConfig;
  platform::Ref<game::DailyRewardConfig> dailyRewardConfig;
  platform::Ref<game::CountryConfig> countryConfig;
  platform::Ref<game::ItemConfig> itemConfig;

 protected:
  void OnCreate() override;
};

}  // namespace game
