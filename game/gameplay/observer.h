// The game's event hub: how the board, the game loop, the screens and the services tell each other what
// happened without holding references.
#pragma once

#include <string>

#include "platform/core/delegate.h"

namespace Quenbrask::Tools {
class Rope;
}

namespace game {

class Level;
class Slot;

// Anyone may listen; only the hub raises.
template <class... Args>
class HubEvent : private platform::Event<Args...> {
 public:
  using platform::Event<Args...>::operator+=;
  using platform::Event<Args...>::operator-=;

 private:
  friend class Observer;
};

class Observer {
 public:
  static void Register();

  // Raised directly by whoever has the news. Nothing in the game raises or hears RequestBanner to ShowReward,
  // CoinMove, ClickButton or OnFingerUp; CurrentLevelChanged, ClaimReward and the grid rope's three are
  // raised with no listener.
  static inline platform::Event<> DebugChanged;
  static inline platform::Event<int> MoneyChanged;  // New total minus old; raised before the write.
  static inline platform::Event<> CurrentLevelChanged;
  static inline platform::Event<> MusicChanged;
  static inline platform::Event<> SoundChanged;
  static inline platform::Event<> VibrationChanged;
  static inline platform::Event<> RequestBanner;
  static inline platform::Event<> ShowBanner;
  static inline platform::Event<> RequestInterstitial;
  static inline platform::Event<> ShowInterstitial;
  static inline platform::Event<> RequestReward;
  static inline platform::Event<> ShowReward;
  static inline platform::Event<> CoinMove;
  static inline platform::Event<> ClickButton;
  static inline platform::Event<> ClaimReward;
  static inline platform::Event<float> OnFingerUp;
  static inline platform::Event<Quenbrask::Tools::Rope*> RopeCheck;
  static inline platform::Event<> DoneMove;
  static inline platform::Event<> MaxLength;

  // OnAddMoreMoves, OnAddMoreTime and OnTaskFail are heard but never raised: running out of moves or time
  // fails nothing. OnLevelSkip is raised and not heard.
  static inline HubEvent<Level*> OnLevelStart;
  static inline HubEvent<Level*> OnLevelReload;
  static inline HubEvent<Level*> OnLevelSkip;
  static inline HubEvent<Level*> OnLevelWin;
  static inline HubEvent<Level*> OnLevelFail;
  static inline HubEvent<int> OnLevelMoves;
  static inline HubEvent<> OnMoveUsed;
  static inline HubEvent<int> OnUpdateMoves;
  static inline HubEvent<> OnAddMoreMoves;
  static inline HubEvent<const std::string&> OnLevelTimerTick;
  static inline HubEvent<> OnAddMoreTime;
  static inline HubEvent<> OnTaskComplete;
  static inline HubEvent<> OnTaskFail;
  static inline HubEvent<> OnPinSelected;
  static inline HubEvent<> OnPinDeselected;
  static inline HubEvent<> OnCheckCollision;
  static inline HubEvent<> OnRopeUntangle;
  static inline HubEvent<> OnRopeMovementReset;
  static inline HubEvent<Slot*> OnSlotEnter;
  static inline HubEvent<> OnSlotExit;
  static inline HubEvent<Slot*, bool> OnHighlightCurrentSlot;

  static void InvokeLevelStart(Level* level) { OnLevelStart(level); }
  static void InvokeLevelReload(Level* level) { OnLevelReload(level); }
  static void InvokeLevelSkip(Level* level) { OnLevelSkip(level); }
  static void InvokeLevelWin(Level* level) { OnLevelWin(level); }
  static void InvokeLevelFail(Level* level) { OnLevelFail(level); }
  static void InvokeLevelMoves(int moves) { OnLevelMoves(moves); }
  static void InvokeMoveUsed() { OnMoveUsed(); }
  static void InvokeUpdateMoves(int moves) { OnUpdateMoves(moves); }
  static void InvokeAddMoreMoves() { OnAddMoreMoves(); }
  static void InvokeLevelTimerTick(const std::string& time) { OnLevelTimerTick(time); }
  static void InvokeAddMoreTime() { OnAddMoreTime(); }
  static void InvokeTaskComplete() { OnTaskComplete(); }
  static void InvokeOnTaskFail() { OnTaskFail(); }
  static void InvokePinSelected() { OnPinSelected(); }
  static void InvokePinDeselected() { OnPinDeselected(); }
  static void InvokeCheckCollision() { OnCheckCollision(); }
  static void InvokeRopeUntangle() { OnRopeUntangle(); }
  static void InvokeRopeMovementReset() { OnRopeMovementReset(); }
  static void InvokeSlotEnter(Slot* slot) { OnSlotEnter(slot); }
  static void InvokeSlotExit() { OnSlotExit(); }
  static void InvokeHighlightCurrentSlot(Slot* slot, bool state) { OnHighlightCurrentSlot(slot, state); }
};

}  // namespace game
