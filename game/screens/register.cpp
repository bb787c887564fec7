/*
 * Registers the popups, controllers, controls and effects of the game in one call, each class
 * through the registry that its Describe function fills in. Classes and enums are listed by hand,
 * so a new screen that assets refer to has to be added here as well as described. The popups for
 * online services are not in these lists; RegisterServiceScreens handles them.
 */
#include "game/screens/register.h"

#include "game/gameplay/level_scroller.h"
#include "game/gameplay/loading_controller.h"
#include "game/screens/bonus_arrow.h"
#include "game/screens/effects/go_move.h"
#include "game/screens/effects/idle_motion.h"
#include "game/screens/effects/scale_effects.h"
#include "game/screens/effects/slowmo_toggler.h"
#include "game/screens/effects/ui_effect.h"
#include "game/screens/effects/visual_effects_controller.h"
#include "game/screens/fps_counter.h"
#include "game/screens/money_handler.h"
#include "game/screens/plain_popups.h"
#include "game/screens/play_sfx_on_click.h"
#include "game/screens/popup_controller.h"
#include "game/screens/popup_daily_reward.h"
#include "game/screens/popup_debug.h"
#include "game/screens/popup_home.h"
#include "game/screens/popup_in_game.h"
#include "game/screens/popup_lose.h"
#include "game/screens/popup_setting.h"
#include "game/screens/popup_test.h"
#include "game/screens/popup_ui.h"
#include "game/screens/popup_win.h"
#include "game/screens/sound_controller.h"
#include "game/screens/switcher.h"
#include "game/screens/tutorial_controller.h"
#include "game/screens/vibration_controller.h"

namespace game {

using namespace platform;

void RegisterScreens() {
  RegisterEnum<ShowAnimationType>();
  RegisterEnum<HideAnimationType>();
  Register<Popup, StartTransparent, PopupController>();
  // PopupWithCurrencyBar is not listed, though PopupWin names it as its base in Describe.
  Register<PopupBackground, PopupHome, PopupInGame, PopupWin, PopupLose, PopupDailyReward, PopupUI,
           PopupSetting, PopupSettingIngame, PopupShop, PopupLogin, PopupTest, PopupDebug>();

  Register<SoundController, VibrationController, PlaySfxOnClick>();
  // Switcher describes a field of this enum type. A new value also needs its own row in the table
  // of saved switches in switcher.cpp, which is indexed by the enum.
  RegisterEnum<SettingType>();
  Register<Switcher, AreaItem, BonusArrowHandler, DailyRewardItem, MoneyHandler, GoDebug, FpsCounter,
           TutorialController>();
  Register<LoadingController, CameraUIController, Level_Scroller, Level_Item>();

  RegisterEnum<AnimType>();
  RegisterEnum<MoveType>();
  RegisterEnum<DirectionType>();
  Register<VisualEffectsController, UIEffect, EffectAppear, EffectZoomInOut, GoBounce, GoRotate, GoMove,
           SlowmoToggler>();
}

}  // namespace game
