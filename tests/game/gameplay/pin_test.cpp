// Picking, dragging and dropping pins, and input coming back whatever happens.
#include "game/gameplay/observer.h"
#include "game/gameplay/pin_handler.h"
#include "game/screens/popup_controller.h"
#include "game/screens/popup_win.h"
#include "tests/game/gameplay/board_test.h"
#include "tests/support/math_matchers.h"

using namespace game;
using namespace platform;
using test::Near;

namespace {

// Starts each test on a freshly loaded cross of two ropes. Pins are named by rope and end: Pin(1,
// 0) starts at Hole(0, 2) and Pin(0, 1) at Hole(2, 0). Tests disturb a move in some way and then
// call ExpectPlayable to see that input still works.
class Pins : public test::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    Play(Cross());
  }

  // Leaves Pin(1, 0) in the air over the place, with the finger still down; the caller decides how
  // the drag ends.
  void HoldOver(Vector3 place) {
    player.Press(Hole(0, 2));
    player.DragTo(place);
    player.Wait(0.1);
  }

  // Waits out whatever is still moving, then makes a real move with the other rope's pin. The
  // count is compared with its value before, so this works after earlier moves too; Hole(-1, 0)
  // must be free.
  void ExpectPlayable() {
    player.Wait(1);
    const int before = MovesUsed();
    player.Move(Where(0, 0), Hole(-1, 0));
    EXPECT_EQ(MovesUsed(), before + 1);
  }
};

TEST_F(Pins, ATapBesideAPinLiftsItWithoutMovingIt) {
  // The finger comes down 0.55 beside the pin's hole, so the pin must be picked by nearness and
  // must not jump to the finger.
  player.Press(Hole(0.55f, 2));
  player.Wait(0.2);
  EXPECT_TRUE(Pin(1, 0).isSelected);
  EXPECT_TRUE(Pin(1, 0).currentSlot->highlight->IsActiveSelf());
  player.Release();
  player.Wait(0.5);
  EXPECT_THAT(Where(1, 0), Near(Hole(0, 2)));
  EXPECT_EQ(MovesUsed(), 0);
  EXPECT_FALSE(Pin(1, 0).currentSlot->highlight->IsActiveSelf());
}

TEST_F(Pins, DroppedOnATakenSlotAPinGoesToTheLastFreeOne) {
  // Hole(1, 0) is free and becomes the slot on offer, while Hole(2, 0), where the drag ends, is
  // held by the other rope.
  HoldOver(Hole(1, 0));
  EXPECT_TRUE(Pin(1, 0).newSlot->outline->IsActiveSelf());
  player.speed = 60;  // One step, so that no gap between the slots is met.
  player.DragTo(Hole(2, 0));
  player.Release();
  player.Wait(1);
  EXPECT_THAT(Where(1, 0), Near(Hole(1, 0)));
  EXPECT_EQ(MovesUsed(), 1);
}

TEST_F(Pins, RunningOutOfMovesLosesNothing) {
  int left = 0;
  Observer::OnUpdateMoves += [&](int moves) { left = moves; };
  // The pin goes to and fro between Hole(0, 1) and Hole(0, 2). Six moves leave -1, so the level
  // allows five, and the count may go below zero without ending the game.
  for (int i = 0; i < 6; ++i) player.Move(Where(1, 0), Hole(0, i % 2 ? 2 : 1), 0.3);
  EXPECT_EQ(left, -1);
  EXPECT_EQ(Game().gameState, GameState::PlayingGame);
  ExpectPlayable();
}

TEST_F(Pins, FarFromItsPartnerAPinIsOfferedNoSlotInTheClosedAngles) {
  // The figures fit a partner at Hole(0, -2): two across and three up give the root of 13, about
  // 3.6, at an angle whose tangent is 3/2.
  player.Move(Hole(0, 2), Hole(2, 1));  // 3.6 units away, at 56 degrees.
  EXPECT_THAT(Where(1, 0), Near(Hole(0, 2)));
  EXPECT_EQ(MovesUsed(), 0);
}

TEST_F(Pins, AStaticPinCantBePicked) {
  // The first rope is an ordinary one; the second comes from the template with its head pin made
  // static, which is Pin(1, 0) here.
  Install({Cross()[0]}, {Json::Parse(R"({"template": "Templates/Rope",
                          "overrides": {"Head": {"components": {"PinHandler": {"pinType": "Static"}}}}})")});
  // The shape file has to describe both ropes, as its count must match the template's, and must be
  // in place before the level is loaded.
  Resources::OverrideFile(kShapeFile, WriteJson(RopeSaveLoad{Cross()}).Dump());
  Game().PlayCurrentLevel();
  player.Wait(0.2);
  player.Move(Hole(0, 2), Hole(1, 2));
  EXPECT_THAT(Where(1, 0), Near(Hole(0, 2)));
  ExpectPlayable();
}

TEST_F(Pins, ATooFastFingerSendsThePinHomeAndWinsNothing) {
  HoldOver(Hole(1, -2));  // Here it would win.
  // Queued as one jump, where DragTo would move the finger at the player's speed.
  Input::QueueFingerMove(player.contact, Player::ToScreen(Hole(-2, -3)));
  player.Wait(1.5);  // The finger stays down through the landing.
  player.Release();
  player.Wait(1);
  EXPECT_THAT(Where(1, 0), Near(Hole(0, 2)));
  EXPECT_EQ(MovesUsed(), 0);
  EXPECT_EQ(Cleared(), 0);
  ExpectPlayable();
}

TEST_F(Pins, InputComesBackAfterFocusIsLostMidDrag) {
  HoldOver(Hole(1, 2));
  Application::SetFocused(false);
  player.Wait(0.1);
  // The pin is let go by the loss of focus alone, as the finger was not lifted.
  EXPECT_FALSE(Pin(1, 0).isSelected);
  Application::SetFocused(true);
  ExpectPlayable();
}

TEST_F(Pins, AReleaseOutsideTheWindowLeavesThePinOnTheBoard) {
  HoldOver(Hole(0, 9));
  player.Release();
  ExpectPlayable();
  // Released far above the board, the pin lands in its own column at row 3. ExpectPlayable has
  // already given it time to land.
  EXPECT_THAT(Where(1, 0), Near(Hole(0, 3)));
}

TEST_F(Pins, ASecondFingerPicksNothing) {
  HoldOver(Hole(1, 2));
  // The second finger acts while the first still holds its pin, and tries to take the other
  // rope's.
  Player other;
  other.contact = 7;
  other.Move(Hole(2, 0), Hole(1, 2));
  EXPECT_THAT(Where(0, 1), Near(Hole(2, 0)));
  player.Release();
  ExpectPlayable();
}

TEST_F(Pins, ARestartGivesAFreshPlayableLevelUntilTheLastClearAndThenLeavesTheWin) {
  // Each moment is the time from release to restart, with the win expected to stand or not. A
  // negative time means that the finger is still down.
  const std::pair<double, bool> moments[] = {
      {-1.0, false},
      {0.03, false},
      {0.4, true},
      {0.9, true},
      {1.5, true}};  // Held, gliding, just cleared, merging, nearly won.
  for (const auto& [afterRelease, won] : moments) {
    SCOPED_TRACE(afterRelease);
    HoldOver(Hole(1, -2));
    if (afterRelease > 0) {
      player.Release();
      player.Wait(afterRelease);
    }
    Game().ReplayGame();
    // The finger comes up only after the restart, when the pin it held is gone, and must leave
    // input working.
    if (afterRelease < 0) player.Release();
    if (won) {
      EXPECT_TRUE(player.WaitUntil(
          [] { return PopupController::Instance()->Get<PopupWin>()->IsActiveAndEnabled(); }));
      EXPECT_EQ(Data::CurrentLevel(), 2);
      // The win has moved the game on to level 2; the next round has to begin at level 1 again.
      Data::SetCurrentLevel(1);
    } else {
      ExpectPlayable();
      EXPECT_EQ(Game().gameState, GameState::PlayingGame);
      EXPECT_EQ(Data::CurrentLevel(), 1);
      for (const Ref<Slot>& slot : FindObjectsOfType<Slot>()) {
        // No mark from the abandoned drag may stay lit on a slot of the new level.
        EXPECT_FALSE(slot->outline->IsActiveSelf() || slot->highlight->IsActiveSelf());
      }
    }
    Play(Cross());
  }
}

}  // namespace
