// Plays the shipped levels as a player can: by the controls that a finger reaches and by the stored
// solutions.
#pragma once

#include <string>
#include <vector>

#include "game/gameplay/rope_pin.h"
#include "leveltool/grid.h"
#include "platform/ui/selectable.h"
#include "tests/game/game_test.h"

namespace test {

class EnduranceTest : public GameTest {
 protected:
  // Throws unless it holds, which ends a long run at its first fault.
  static void Require(bool holds, const std::string& otherwise);

  // Those whose middle is on the screen and not covered.
  static std::vector<platform::Ref<platform::Selectable>> ReachableControls();
  // The pins of the ropes that have not cleared; none while no level is shown.
  static std::vector<platform::Ref<game::RopePin>> PinsInPlay();
  static leveltool::Solution CurrentSolution();

  // As UiTest::Tap, but in the player's frames.
  void TapAt(platform::Vector2 screen);
  // Gets from any screen to an open board.
  void GoToBoard();
  // From an untouched board to the win screen.
  void Solve();

 private:
  static bool IsBoardOpen();
};

}  // namespace test
