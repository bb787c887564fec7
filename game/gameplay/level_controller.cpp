/*
 * Maps the saved level number to a template, swaps the present level for a copy of it, and then
 * follows the moves made on it. PrepareLevel leads through GenerateLevel, TemplateNumber and
 * GetLevelByIndex. After that, Observer's events drive the class: one sets the budget, the other
 * counts it down.
 */
#include "game/gameplay/level_controller.h"

#include "game/gameplay/config_controller.h"
#include "game/gameplay/data.h"
#include "game/gameplay/observer.h"
#include "game/services/analytics_manager.h"
#include "platform/core/format.h"
#include "platform/math/random.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace game {

void LevelController::Describe(TypeBuilder<LevelController>& type) { type.Base<SingletonDontDestroy>(); }

const GameConfig& LevelController::Game() { return *ConfigController::Game; }

void LevelController::OnEnable() {
  Observer::OnMoveUsed += {this, &LevelController::PinMoved};
  Observer::OnLevelMoves += {this, &LevelController::LevelHasMoves};
}

void LevelController::OnDisable() {
  Observer::OnMoveUsed -= {this, &LevelController::PinMoved};
  Observer::OnLevelMoves -= {this, &LevelController::LevelHasMoves};
}

int LevelController::TemplateNumber(int indexLevel, const GameConfig& config) {
  const std::int64_t first = config.startLoopLevel, last = config.maxLevel;
  // Past this check the loop's length is at least 1, so neither remainder below divides by zero.
  if (last < 1 || first > last)
    throw InvalidOperationError("The level loop needs startLoopLevel <= maxLevel and 1 <= maxLevel.");
  // With a loop of 5 to 20, level 21 gives 5 + 16 % 16 = 5, and level 36 gives 5 + 31 % 16 = 20.
  if (indexLevel > last) return static_cast<int>(first + (indexLevel - first) % (last - first + 1));
  if (config.levelLoopType == LevelLoopType::RandomLoop)
    return Random::Range(config.startLoopLevel, config.maxLevel);
  return static_cast<int>((std::int64_t{indexLevel} - 1) % last + 1);
}

void LevelController::PrepareLevel() {
  levelStarted = false;
  GenerateLevel(Data::CurrentLevel());
}

void LevelController::GenerateLevel(int indexLevel) {
  if (currentLevel) DestroyImmediate(&currentLevel->GetObject());
  Level& original = GetLevelByIndex(TemplateNumber(indexLevel, Game()));
  currentLevel = Instantiate(original);
  // LevelShapeHandler builds its file path from its object's name, so a copy under another name
  // would look for another file.
  currentLevel->SetName(original.Name());
  currentLevel->GetObject().SetActive(false);
  // A long evening would otherwise keep every level it has seen in memory.
  Resources::Unload(&original.GetObject());
}

Level& LevelController::GetLevelByIndex(int indexLevel) {
  const std::string path = Format("Levels/Level {0}", indexLevel);
  const Ref<Level> level = Resources::Load<Level>(path);
  if (!level) throw AssetError(path + ".json: there is no such level template.");
  return *level;
}

void LevelController::LevelHasMoves(int budget) {
  levelHasMoves = budget > 0;
  moves = budget;
}

void LevelController::PinMoved() {
  // The exchange returns the old flag, so the start is logged at the first move after PrepareLevel
  // and not again.
  if (!std::exchange(levelStarted, true)) AnalyticsManager::LogLevelStartEvent(Data::CurrentLevel());
  // Lowered before it is sent: a budget of 10 reports 9 after the first move.
  if (levelHasMoves) Observer::InvokeUpdateMoves(--moves);
}

}  // namespace game
