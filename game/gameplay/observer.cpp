/*
 * Ties the hub's events to the life of a world, as they are static and would otherwise outlast it.
 */
#include "game/gameplay/observer.h"

#include "platform/core/per_world.h"

namespace game {

// An event added to the hub must be listed here too. The first call takes the openly raised
// events, the second those that only Observer can raise.
void Observer::Register() {
  platform::ResetWithWorld(DebugChanged, MoneyChanged, CurrentLevelChanged, MusicChanged, SoundChanged,
                           VibrationChanged, RequestBanner, ShowBanner, RequestInterstitial, ShowInterstitial,
                           RequestReward, ShowReward, CoinMove, ClickButton, ClaimReward, OnFingerUp,
                           RopeCheck, DoneMove, MaxLength);
  platform::ResetWithWorld(OnLevelStart, OnLevelReload, OnLevelSkip, OnLevelWin, OnLevelFail, OnLevelMoves,
                           OnMoveUsed, OnUpdateMoves, OnAddMoreMoves, OnLevelTimerTick, OnAddMoreTime,
                           OnTaskComplete, OnTaskFail, OnPinSelected, OnPinDeselected, OnCheckCollision,
                           OnRopeUntangle, OnRopeMovementReset, OnSlotEnter, OnSlotExit,
                           OnHighlightCurrentSlot);
}

}  // namespace game
