/*
 * Runs a level from its preparation through play to a result and its screen. PrepareLevel clears
 * the state of the last level, StartGame shows the new one, and RopeUntangled counts cleared ropes
 * up to the target; the task event it raises comes back through the subscription in OnEnable to
 * TaskCompleted and so to OnWinGame. Results show after a delay, by steps in pendingSteps_ that
 * PrepareLevel cancels. gameState, resultShown_ and savedWin_ together tell whether a win still
 * waits for its screen and whether it is saved.
 */
#include "game/gameplay/game_manager.h"

#include "game/gameplay/config_controller.h"
#include "game/gameplay/data.h"
#include "game/gameplay/level_controller.h"
#include "game/gameplay/observer.h"
#include "game/screens/effects/visual_effects_controller.h"
#include "game/screens/fps_counter.h"
#include "game/screens/plain_popups.h"
#include "game/screens/popup_controller.h"
#include "game/screens/popup_home.h"
#include "game/screens/popup_in_game.h"
#include "game/screens/popup_lose.h"
#include "game/screens/popup_win.h"
#include "game/services/analytics_manager.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/storage/settings_store.h"

using namespace platform;

namespace game {

void GameManager::Describe(TypeBuilder<GameManager>& type) {
  type.Base<SingletonDontDestroy>()
      .Field("levelController", &GameManager::levelController)
      .Field("gameMode", &GameManager::gameMode)
      .Field("slots", &GameManager::slots);
}

Ref<GameConfig> GameManager::GetGameConfig() {
  return ConfigController::Game ? ConfigController::Game : Resources::Load<GameConfig>("Configs/GameConfig");
}

void GameManager::OnEdited() {
  // The scene is not live yet, so its camera is looked for in the tree being loaded.
  if (const SceneObject* scene = GetObject().Parent()) _camMain = scene->GetComponentInChildren<Camera>();
  SetupCamSlots(static_cast<int>(gameMode));
}

// One index picks both the view and the board, so camSlotData and slots have to keep the same
// order. The boards are turned off before the chosen one is turned on; the other way round, the
// loop would hide that one too.
void GameManager::SetupCamSlots(int index) {
  if (!_camMain) _camMain = Camera::Main();
  if (!_gameConfig) _gameConfig = GetGameConfig();
  const GameConfig::CamSlotData& view = At(_gameConfig->camSlotData, index);
  _camMain->fieldOfView = view.camFov;
  _camMain->GetTransform().SetPosition(view.camDist);
  for (const Ref<SceneObject>& board : slots) board->SetActive(false);
  At(slots, index)->SetActive(true);
}

void GameManager::OnCreate() {
  SingletonDontDestroy::OnCreate();
  Application::SetTargetFrameRate(60);
  Input::SetMultiTouchEnabled(false);
  _camMain = Camera::Main();
  _gameConfig = GetGameConfig();
  // A run that ended on the win screen left its reward owing.
  if (IsRegistered()) Data::PayUnpaidLevelReward();
}

void GameManager::OnStart() { Init(); }

void GameManager::OnEnable() {
  Observer::OnLevelMoves += {this, &GameManager::UpdateLevelMoves};
  Observer::OnRopeUntangle += {this, &GameManager::RopeUntangled};
  Observer::OnTaskComplete += {this, &GameManager::TaskCompleted};
}

void GameManager::OnDisable() {
  Observer::OnLevelMoves -= {this, &GameManager::UpdateLevelMoves};
  Observer::OnRopeUntangle -= {this, &GameManager::RopeUntangled};
  Observer::OnTaskComplete -= {this, &GameManager::TaskCompleted};
}

// A player who leaves after the last clear has won, also when the win screen never shows: a phone ends a game
// in the background without a word, and focus is lost before any quit.
void GameManager::OnFocusChanged(bool focused) {
  if (!focused && IsWinPending() && !savedWin_) SaveWin();
}

// A window closed while in the background lost its focus before the level was won.
void GameManager::OnQuit() {
  if (IsWinPending() && !savedWin_) SaveWin();
}

void GameManager::Init() {
  if (IsWinPending()) return;
  PrepareLevel();
  PopupController::Instance()->HideAll();
  PopupController::Instance()->Show<PopupBackground>();
  PopupController::Instance()->Show<PopupHome>();
}

void GameManager::PrepareLevel() {
  // The exchange empties pendingSteps_ before the first Kill, so the loop runs over a list of its
  // own that nothing run by Kill can change.
  for (const tween::Sequence& step : std::exchange(pendingSteps_, {})) step.Kill();
  resultShown_ = false;
  savedWin_.reset();
  currentAmount = targetAmount = 0;
  gameState = GameState::PrepareGame;
  // Without a level the screens still come up, so that the player has a way out.
  if (Guarded([this] { levelController->PrepareLevel(); })) StartRoutine(*this, UpdateTargetRopes());
}

// The ropes are counted a frame after the level is built. Until then targetAmount is 0, and
// without a level it stays so.
Task<> GameManager::UpdateTargetRopes() {
  co_await NextFrame();
  if (const Ref<Level> level = levelController->currentLevel) targetAmount = level->GeLevelRopesCount();
}

void GameManager::StartGame() {
  gameState = GameState::PlayingGame;
  PopupController::Instance()->HideAll();
  PopupController::Instance()->Show<PopupInGame>();
  const Ref<Level> level = levelController->currentLevel;
  if (!level) return;
  level->GetObject().SetActive(true);
  Observer::InvokeLevelStart(level);
}

void GameManager::PlayCurrentLevel() {
  PrepareLevel();
  StartGame();
}

void GameManager::ReplayGame() {
  if (IsWinPending()) return;
  Observer::InvokeLevelReload(levelController->currentLevel);
  PlayCurrentLevel();
}

void GameManager::BackLevel() {
  if (IsWinPending()) return;
  // On level 1 this asks for 0, which SetCurrentLevel raises to 1, so the first level starts over.
  Data::SetCurrentLevel(SaturatingAdd(Data::CurrentLevel(), -1));
  PlayCurrentLevel();
}

void GameManager::NextLevel() {
  if (IsWinPending()) return;
  Observer::InvokeLevelSkip(levelController->currentLevel);
  Data::SetCurrentLevel(SaturatingAdd(Data::CurrentLevel(), 1));
  PlayCurrentLevel();
}

void GameManager::UpdateLevelMoves(int moves) { Data::SetLevelMoves(moves); }

void GameManager::RopeUntangled() {
  ++currentAmount;
  if (!IsTargetReached()) return;
  Observer::InvokeTaskComplete();
  After(0.5f, [this] {
    if (!resultShown_) PopupController::Instance()->HideAll();
  }).SetUnscaled();
}

void GameManager::TaskCompleted() { OnWinGame(1.5f); }

bool GameManager::IsWinPending() const { return gameState == GameState::WinGame && !resultShown_; }

int GameManager::LevelPlayed() const { return savedWin_.value_or(Data::CurrentLevel()); }

bool GameManager::HasResult() const {
  return gameState != GameState::PrepareGame && gameState != GameState::PlayingGame;
}

tween::Sequence GameManager::After(float seconds, Action<> step) {
  return pendingSteps_.emplace_back(
      tween::NewSequence().SetOwner(this).AppendInterval(seconds).OnComplete(std::move(step)));
}

// Ignored without a level, since ShowWin and SaveWin read its reward. The state changes before
// listeners are told, so a second win or loss raised by one of them is dropped by HasResult.
void GameManager::OnWinGame(float delayPopupShowTime) {
  if (HasResult() || !levelController->currentLevel) return;
  gameState = GameState::WinGame;
  Observer::InvokeLevelWin(levelController->currentLevel);
  After(delayPopupShowTime - 0.5f, [this] {
    VisualEffectsController::Instance()->SpawnEffect("Confetti", Vector3::Zero(), &GetTransform());
  }).SetUnscaled();
  After(delayPopupShowTime, [this] { ShowWin(); });
}

// Setting resultShown_ first ends IsWinPending, which opens Init, replay, back and next again.
// LevelPlayed gives the same number for the log whether lost focus saved the win earlier or the
// last line saves it now.
void GameManager::ShowWin() {
  resultShown_ = true;
  PopupController::Instance()->HideAll();
  const Ref<PopupWin> popup = PopupController::Instance()->Get<PopupWin>();
  if (!popup) return;
  popup->SetupMoneyWin(levelController->currentLevel->levelReward);
  popup->Show();
  AnalyticsManager::LogLevelCompletedEvent(LevelPlayed());
  if (!savedWin_) SaveWin();
}

// The reward is owed until the win screen pays it and clears the debt, in one write too: however the program
// ends, the reward is paid once.
void GameManager::SaveWin() {
  const int level = Data::CurrentLevel();
  const int reward = levelController->currentLevel->levelReward;
  const Settings::Batch together;
  // An older debt is paid before the new one overwrites it: with 100 coins, 20 owed and a reward
  // of 50, the store ends at 120 coins and 50 owed.
  Data::PayUnpaidLevelReward();
  Data::SetUnpaidLevelReward(reward);
  Data::SetCurrentLevel(SaturatingAdd(level, 1));
  savedWin_ = level;
}

// Between the loss and its screen the player can still replay or change level, as IsWinPending
// tests for a win; PrepareLevel then cancels the step that would show PopupLose.
void GameManager::OnLoseGame(float delayPopupShowTime) {
  if (HasResult()) return;
  gameState = GameState::LoseGame;
  Observer::InvokeLevelFail(levelController->currentLevel);
  After(delayPopupShowTime, [this] {
    resultShown_ = true;
    PopupController::Instance()->Hide<PopupInGame>();
    PopupController::Instance()->Show<PopupLose>();
  });
}

Ref<FpsCounter> GameManager::FpsCounter() const { return GetComponent<game::FpsCounter>(); }

void GameManager::ChangeFpsState() {
  if (Data::IsTesting()) FpsCounter()->SetEnabled(!FpsCounter()->IsActiveAndEnabled());
}

}  // namespace game
