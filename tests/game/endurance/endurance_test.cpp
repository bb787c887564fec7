/*
 * Drives the game through queued touches and the solutions stored in the project. GoToBoard taps
 * its way through whatever screens are open until IsBoardOpen holds, and Solve then plays the
 * stored moves and waits for the level number to rise. A step that fails throws through Require
 * instead of recording a test failure, so the exception also leaves the calling test unless that
 * catches it.
 */
#include "tests/game/endurance/endurance_test.h"

#include <algorithm>
#include <filesystem>

#include "game/gameplay/rope_collision.h"
#include "game/screens/popup_controller.h"
#include "game/screens/popup_in_game.h"
#include "leveltool/level_files.h"
#include "platform/core/format.h"
#include "platform/ui/canvas_stack.h"

using namespace platform;

namespace test {

void EnduranceTest::Require(bool holds, const std::string& otherwise) {
  if (!holds) throw InvalidOperationError(otherwise);
}

std::vector<Ref<Selectable>> EnduranceTest::ReachableControls() {
  auto controls = FindObjectsOfType<Selectable>();
  std::erase_if(controls, [](const Selectable* control) {
    // The graphic hit at the control's middle must have this control as its nearest Selectable, so
    // a button's own label doesn't count as covering it.
    const Vector2 place = PlaceOf(control->GetObject());
    const Graphic* hit = CanvasStack::GraphicAt(place);
    return !Rect({}, Screen::Size()).Contains(place) || !hit ||
           hit->GetComponentInParent<Selectable>() != control;
  });
  return controls;
}

std::vector<Ref<game::RopePin>> EnduranceTest::PinsInPlay() {
  if (!CurrentLevel().IsActiveAndEnabled()) return {};
  auto pins = CurrentLevel().GetComponentsInChildren<game::RopePin>();
  std::erase_if(pins, [](const game::RopePin* pin) { return !pin->ropeCollisionDetection->isRopeColliding; });
  return pins;
}

leveltool::Solution EnduranceTest::CurrentSolution() {
  const leveltool::ProjectFolder project(std::filesystem::canonical(DefaultAssetFolder()).parent_path());
  return project.ReadSolution(
      game::LevelController::TemplateNumber(game::Data::CurrentLevel(), game::LevelController::Game()));
}

void EnduranceTest::TapAt(Vector2 screen) {
  // Down and up go into separate frames, so the press is handled before the release.
  Input::QueueFingerDown(player.contact, screen);
  player.Step();
  Input::QueueFingerUp(player.contact, screen);
  player.Step();
}

bool EnduranceTest::IsBoardOpen() {
  return Game().gameState == game::GameState::PlayingGame && !IsOverUi(Screen::Size() / 2) &&
         game::PopupController::Instance()->Get<game::PopupInGame>()->IsActiveAndEnabled();
}

void EnduranceTest::GoToBoard() {
  constexpr int kMostTries = 40;
  constexpr std::string_view kWaysOn[] = {"CloseAd", "Close", "Resume", "Continue", "Play", "Replay"};
  for (int tries = 0; !IsBoardOpen(); ++tries) {
    const auto controls = ReachableControls();
    if (tries == kMostTries) {
      std::string names;
      for (const Selectable* control : controls) names += " " + control->Name();
      Require(false, "no way leads back to the board; within reach:" + names);
    }
    // The first match in the order of controls wins; the order of kWaysOn gives no priority.
    // Without a match the loop only waits, which gives a fade time to end.
    const auto way = std::ranges::find_first_of(controls, kWaysOn, {}, &Selectable::Name);
    if (way != controls.end()) TapAt(PlaceOf((*way)->GetObject()));
    player.Wait(0.5);
  }
}

void EnduranceTest::Solve() {
  // Noted before the moves, since winning raises it: from level 4 the wait is for 5.
  const int level = game::Data::CurrentLevel();
  for (const auto& [from, to] : CurrentSolution()) player.Move(from.World(), to.World());
  Require(player.WaitUntil([&] { return game::Data::CurrentLevel() == level + 1; }),
          Format("its solution does not win level {0}", level));
}

}  // namespace test
