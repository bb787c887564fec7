// The game loop: prepares and starts levels, counts cleared ropes, and switches the screens for each step.
#pragma once

#include <optional>
#include <vector>

#include "game/gameplay/game_config.h"
#include "game/gameplay/singleton.h"
#include "platform/kits/tween/tween.h"
#include "platform/render/camera.h"
#include "platform/scene/routine.h"

namespace game {

class FpsCounter;
class LevelController;

// A level goes from PlayingGame straight to WinGame or LoseGame; WaitingResult is never entered.
enum class GameState { PrepareGame, PlayingGame, WaitingResult, LoseGame, WinGame };
// Also the index of the board in `slots`. The shipped scene stays on Normal.
enum class GameMode { Normal, Challenge, Boss };

class GameManager : public SingletonDontDestroy<GameManager> {
 public:
  static void Describe(platform::TypeBuilder<GameManager>& type);

  // The home screen over the prepared level. This and the replay, previous and next roads are ignored from a
  // win until its screen shows: the level is won once its last rope clears.
  void Init();
  // Builds the current level hidden, and cancels what the last one still had pending.
  void PrepareLevel();
  void StartGame();
  void PlayCurrentLevel();
  void ReplayGame();
  void BackLevel();
  void NextLevel();

  // Both are ignored once the level has a result. The delay is in seconds.
  void OnWinGame(float delayPopupShowTime);
  void OnLoseGame(float delayPopupShowTime);
  void RopeUntangled();
  void UpdateLevelMoves(int moves);
  bool IsTargetReached() const { return currentAmount >= targetAmount; }
  bool IsWinPending() const;
  // The level on the board until the next is prepared. Its win moves the saved level on, at its screen or
  // before, when the program loses focus or quits after the last clear.
  int LevelPlayed() const;

  platform::Ref<game::FpsCounter> FpsCounter() const;
  void ChangeFpsState();
  static platform::Ref<GameConfig> GetGameConfig();
  // Shows the board of a game mode and points the camera at it.
  void SetupCamSlots(int index);

  platform::Ref<LevelController> levelController;
  GameState gameState = GameState::PrepareGame;
  GameMode gameMode = GameMode::Normal;
  std::vector<platform::Ref<platform::SceneObject>> slots;  // One board for each GameMode.
  int currentAmount = 0;                                    // Ropes cleared.
  int targetAmount = 0;                                     // Ropes in the level.

 protected:
  void OnEdited() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnFocusChanged(bool focused) override;
  void OnQuit() override;

 private:
  platform::Task<> UpdateTargetRopes();
  void TaskCompleted();
  bool HasResult() const;
  // A sequence that ends with the present level.
  platform::tween::Sequence After(float seconds, platform::Action<> step);
  void ShowWin();
  // The next level and the reward the won one owes, in one write.
  void SaveWin();

  platform::Ref<platform::Camera> _camMain;
  platform::Ref<GameConfig> _gameConfig;
  std::vector<platform::tween::Sequence> pendingSteps_;
  bool resultShown_ = false;
  std::optional<int> savedWin_;  // The level whose win is saved.
};

}  // namespace game
