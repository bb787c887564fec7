#include "game/gameplay/register.h"

#include "game/gameplay/config_controller.h"
#include "game/gameplay/data.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_controller.h"
#include "game/gameplay/level_shape_handler.h"
#include "game/gameplay/observer.h"
#include "game/gameplay/pin_handler.h"
#include "game/gameplay/rope_collision.h"
#include "game/gameplay/rope_pin.h"
#include "game/gameplay/rope_skin.h"
#include "game/gameplay/shop_config.h"
#include "game/gameplay/slot.h"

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

  RegisterEnum<PinType>({"Movable", "Static"});
  RegisterEnum<SlotType>({"_4x6", "_5x7", "_6x8"});
  RegisterEnum<GameMode>({"Normal", "Challenge", "Boss"});
  RegisterEnum<GameState>({"PrepareGame", "PlayingGame", "WaitingResult", "LoseGame", "WinGame"});
  Register<Slot, SlotsManager, PinHandler, RopePin, RopeSkin, SolverCollision, RopeCollisionDetection>();
  Register<Level, LevelMoves, LevelData, LevelTimer, LevelShapeHandler, LevelController, GameManager>();
}

}  // namespace game
