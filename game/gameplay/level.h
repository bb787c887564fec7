// The components on the root of a level template.
#pragma once

#include <string>
#include <vector>

#include "platform/core/task.h"
#include "platform/kits/rope/rope_actor.h"
#include "platform/kits/touch/touch_manager.h"
#include "platform/render/camera.h"

namespace game {

// Columns by rows of slots. The underscore is part of the name that assets give, as a name can't begin with
// a digit.
enum class SlotType { _4x6, _5x7, _6x8 };

// Counts the ropes, holds the reward, and sends a held pin back when the finger moves too fast.
class Level : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<Level>& type);

  int GeLevelRopesCount() const { return static_cast<int>(ropes.size()); }
  void HandleFingerDown(const platform::touch::TouchFinger& finger);
  void HandleFingerUp(const platform::touch::TouchFinger& finger);
  void HandleFingerUpdate(const platform::touch::TouchFinger& finger);

  float fingerVelocity = 0;  // World units a second.
  platform::Ref<platform::Camera> camMain;
  bool isFingerDown = false;
  std::vector<platform::Ref<platform::rope::RopeActor>> ropes;
  int levelReward = 11;  // Coins, offered on the win screen.
  SlotType slotType = SlotType::_4x6;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Vector3 PointOnBoard(const platform::touch::TouchFinger& finger) const;

  platform::Vector3 _previousTouch;
};

// Announces the move budget. Running out of it loses nothing.
class LevelMoves : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<LevelMoves>& type);
  int Moves() const { return moves; }

  int moves = 0;  // 0 or less: no budget.

 protected:
  void OnStart() override;
};

// A description of the level that no rule reads.
class LevelData : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<LevelData>& type);

  int levelReward = 11;
  SlotType slotType = SlotType::_4x6;
};

// Counts down once it is started, and reports the time left as "mm:ss".
class LevelTimer : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<LevelTimer>& type);

  void SetTime(float time, bool start);
  void StartTimer();
  void StopTimer() { timerIsRunning = false; }
  std::string ConvertTimeToMinturesSeconds(float time);

  float levelTime = 210;  // Seconds left.
  bool timerIsRunning = false;
  platform::Action<> timerStart, timerComplete;
  float minutes = 0, seconds = 0;  // Of the last time formatted.

 protected:
  void OnEnable() override;
  void OnStep() override;
  void OnDisable() override;

 private:
  void LevelStarted() {}  // A move does not start the timer.
  platform::Task<> OneFrameDelay();
  void Announce();
};

}  // namespace game
