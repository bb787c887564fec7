#include "game/gameplay/register.h"

#include "game/gameplay/config_controller.h"
#include "game/gameplay/data.h"
#include "game/gameplay/observer.h"
#include "game/gameplay/shop_config.h"

using namespace platform;

namespace game {

void RegisterGameplay() {
  Observer::Register();
  ResetWithWorld(Data::IdItemUnlocked, ConfigController::Game, ConfigController::Sound,
                 ConfigController::DailyRewardConfig, ConfigController::CountryConfig,
                 ConfigController::ItemConfig);

  RegisterEnum<LevelLoopType>({"NormalLoop", "RandomLoop"});
  RegisterEnum<ItemType>({"PlayerSkin", "WeaponSkin"});
  RegisterEnum<BuyType>({"Default", "BuyCoin", "DailyReward", "WatchAds", "Event"});
  RegisterEnum<DailyRewardType>({"Currency", "Skin"});
  RegisterEnum<ShopItemType>({"Currency", "RewardAd"});
  RegisterEnum<RopeColor>({"Red", "Green", "Blue", "Yellow", "Cyan", "Pink", "Purple", "Orange"});
  Register<GameConfig, SoundConfig, ItemConfig, DailyRewardConfig, CountryConfig, ShopConfig,
           ConfigController>();
}

}  // namespace game
