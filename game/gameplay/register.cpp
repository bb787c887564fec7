/*
 * Puts the gameplay code's enums, components and config assets into the platform's registry
 * through one call, RegisterGameplay. The observer comes first, then the state handed to
 * ResetWithWorld, then two groups of types: configuration and shop data, then the board and its
 * levels. Within each group the enums precede the classes.
 */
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

  // RopeColor is needed beyond this group: RopeSkin, registered further down, describes a field of
  // that type. Keep an enum above the first class that has it as a field.
  RegisterEnum<LevelLoopType>();
  RegisterEnum<ItemType>();
  RegisterEnum<BuyType>();
  RegisterEnum<DailyRewardType>();
  RegisterEnum<ShopItemType>();
  RegisterEnum<RopeColor>();
  // The structs nested in ShopConfig are not listed; its Describe names the fields that hold them.
  Register<GameConfig, SoundConfig, ItemConfig, DailyRewardConfig, CountryConfig, ShopConfig,
           ConfigController>();

  RegisterEnum<PinType>();
  RegisterEnum<SlotType>();
  RegisterEnum<GameMode>();
  RegisterEnum<GameState>();
  Register<Slot, SlotsManager, PinHandler, RopePin, RopeSkin, SolverCollision, RopeCollisionDetection>();
  Register<Level, LevelMoves, LevelData, LevelTimer, LevelShapeHandler, LevelController, GameManager>();
}

}  // namespace game
