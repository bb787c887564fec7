// The fixture for tests that play the whole game, with the shipped scenes, from the home screen on.
#pragma once

#include "game/automation/player.h"
#include "game/gameplay/data.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_controller.h"
#include "game/register.h"
#include "tests/support/ui_test.h"

namespace test {

class GameTest : public UiTest {
 protected:
  GameTest() {
    game::RegisterGame();
    options.runStartupHooks = true;
    options.firstScene = "LoadingScene";
  }

  void SetUp() override { Launch(); }

  // Starts the program anew on the same data folder and waits for the home screen.
  void Launch() {
    Boot();
    ASSERT_TRUE(RunUntil([] { return platform::FindObjectOfType<game::GameManager>() != nullptr; }));
    RunFor(0.1);
  }

  static game::GameManager& Game() { return *game::GameManager::Instance(); }
  static game::Level& CurrentLevel() { return *Game().levelController->currentLevel; }

  game::Player player;
};

}  // namespace test
