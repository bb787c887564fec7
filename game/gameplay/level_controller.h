// Turns the saved level number into a level object, and counts its moves.
#pragma once

#include "game/gameplay/game_config.h"
#include "game/gameplay/level.h"
#include "game/gameplay/singleton.h"

namespace game {

class LevelController : public SingletonDontDestroy<LevelController> {
 public:
  static void Describe(platform::TypeBuilder<LevelController>& type);
  static const GameConfig& Game();
  // Levels past the last template loop over startLoopLevel..maxLevel.
  static int TemplateNumber(int indexLevel, const GameConfig& config);
  // The asset error when there is no such template.
  static Level& GetLevelByIndex(int indexLevel);

  void PrepareLevel();
  // Replaces the present level at once by an inactive copy of the template.
  void GenerateLevel(int indexLevel);
  void LevelHasMoves(int budget);
  void PinMoved();

  platform::Ref<Level> currentLevel;
  int moves = 0;  // Left; may go below 0.
  bool levelHasMoves = false;
  bool levelStarted = false;  // The first move has been reported.

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
