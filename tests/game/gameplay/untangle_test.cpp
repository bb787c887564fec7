// When ropes clear, and when they must not.
#include <gmock/gmock.h>

#include "platform/kits/rope/crossings.h"
#include "tests/game/gameplay/board_test.h"

using namespace game;
using namespace platform;

namespace {

// Plays levels with ropes that are tangled, free or wrapped round a bolt, and counts how many
// clear. Most of the tests guard against a false clear, which happens if the ropes slip through
// each other or a level loads without its shape. DoubleTwist builds the hardest tangle and Linking
// measures it.
class Untangle : public test::BoardTest {
 protected:
  // Two ropes wound twice round each other, from (+-1, -2) to (+-1, 2).
  static std::vector<RopeStateData> DoubleTwist() {
    std::vector<RopeStateData> ropes;
    for (const float side : {-1.0f, 1.0f}) {
      ropes.push_back(Rope(Hole(side, -2), Hole(side, 2), [=](float t) {
        // From t = 0.2 to 0.8 the angle runs through 4 pi, two full turns; outside that stretch it
        // stands still.
        const float turn = 4 * kPi * Clamp01((t - 0.2f) / 0.6f);
        // The radius stays at 0.14 between 0.2 and 0.8 and widens to 1 at both ends: at t = 0.5
        // the clamp gives 0, at t = 0 it gives 2.5 - 1.5 = 1.
        const float radius = Lerp(0.14f, 1.0f, Clamp01(std::abs(t - 0.5f) * 5 - 1.5f));
        // This is an offset from the straight line at x = side, hence the - 1: at the ends the
        // cosine and the radius are 1, so the rope meets its pins. The sign of side puts the two
        // ropes on opposite sides of the axis.
        return Vector3(side * (radius * std::cos(turn) - 1), side * radius * std::sin(turn), 0);
      }));
    }
    return ropes;
  }

  static int Linking() {
    // Both ropes live in one simulation, so the first rope's solver can answer for the pair. The
    // sum changes if the ropes pass through each other, which their outward look might not show.
    return rope::SumOfCrossingSigns(CurrentLevel().ropes[0]->Solver()->GetSimulation(), 0, 1);
  }
};

TEST_F(Untangle, ATangleLeftAloneStaysAtEveryFrameRate) {
  // The length of a frame must not decide whether the ropes hold, so the same tangle is played
  // from very long frames to very short ones.
  for (const int rate : {15, 30, 60, 144, 240}) {
    player.frameTime = 1.0 / rate;
    Play(Cross());
    player.Wait(2);  // Long enough to fall asleep.
    EXPECT_EQ(Cleared(), 0) << rate;
  }
}

TEST_F(Untangle, ATangleSurvivesAHitchAPauseAndSlowMotion) {
  Play(Cross());
  // One single frame of two seconds, as after a long stall.
  frameTime = 2;
  Step();
  // Paused, slowed and then normal. Normal speed comes last, so that damage done earlier has time
  // to show and the scale is left at 1.
  for (const float scale : {0.0f, 0.25f, 1.0f}) {
    Time::SetScale(scale);
    player.Wait(1);
  }
  EXPECT_EQ(Cleared(), 0);
}

TEST_F(Untangle, ARopeSetDownAcrossAnotherHasLandedBeforeTheTimeout) {
  for (const int rate : {15, 60, 240}) {
    player.frameTime = 1.0 / rate;
    Play(Cross());
    player.Move(Hole(0, 2), Hole(0, 1));
    player.Move(Hole(0, 1), Hole(1, 3));
    // Two counted moves show that the second landing was completed and the pin was not sent back.
    EXPECT_EQ(MovesUsed(), 2) << rate;
    EXPECT_EQ(Cleared(), 0) << rate;
  }
}

TEST_F(Untangle, FreeRopesClearAfterTheLandingAndTheLevelIsWon) {
  Play(Cross());
  player.Press(Hole(0, 2));
  player.DragTo(Hole(1, -2));
  // The ropes are already apart here, but a rope whose pin is still held may not clear.
  player.Wait(1);
  EXPECT_EQ(Cleared(), 0) << "cleared under the finger";
  player.Release();
  EXPECT_TRUE(player.WaitUntil([] { return Cleared() == 2; }, 1));
  // The win is declared as soon as the ropes clear, while the level number goes up only after the
  // delay that follows.
  EXPECT_EQ(Game().gameState, GameState::WinGame);
  EXPECT_EQ(Data::CurrentLevel(), 1);
  player.Wait(1.6);
  EXPECT_EQ(Data::CurrentLevel(), 2);
  // Cleared ropes have to give back the slots of their pins.
  for (const Ref<Slot>& slot : FindObjectsOfType<Slot>()) EXPECT_TRUE(slot->IsAvailable());
}

TEST_F(Untangle, ADoubleTwistHoldsWhenPulledTightAtTheFastestAllowedDrag) {
  Play(DoubleTwist());
  const int linking = Linking();
  // Two full turns make four crossings of the same sign. The sign itself depends on the direction
  // of the winding, so only the size is fixed.
  ASSERT_EQ(std::abs(linking), 4);
  player.speed = 70;
  player.Press(Hole(1, 2));
  for (int i = 0; i < 6; ++i) {
    player.DragTo(Hole(2, 3));
    player.DragTo(Hole(2, -1));
  }
  player.DragTo(Hole(2, 3));
  // Had the drag been cut short as too fast, the pulling would have proved nothing.
  ASSERT_TRUE(Pin(1, 1).isSelected);
  player.Release();
  player.Wait(3);
  EXPECT_EQ(Linking(), linking);
  EXPECT_EQ(Cleared(), 0);

  const auto points = CurrentLevel().ropes[1]->Points();
  // A copy is kept to compare with the rope a second later: at rest, no point may drift or tremble
  // by 0.002 or more.
  const std::vector<Vector3> atRest(points.begin(), points.end());
  player.Wait(1);
  for (std::size_t i = 0; i < atRest.size(); ++i)
    EXPECT_LT(Distance(CurrentLevel().ropes[1]->Points()[i], atRest[i]), 0.002f);
}

TEST_F(Untangle, ABoltHoldsTheRopeWrappedRoundItAndTakesItsSlot) {
  // The arc reaches 1.4 to the right in the middle, from x = -1 to 0.4, so it passes round the far
  // side of the bolt at the centre.
  const auto wrapped =
      Rope(Hole(-1, -2), Hole(-1, 2), [](float t) { return Vector3(1.4f * std::sin(t * kPi), 0, 0); });
  Play({wrapped}, {Json::Parse(R"({"template": "Templates/Bolt"})")});
  player.Wait(1);
  EXPECT_EQ(Cleared(), 0);
  player.Press(Hole(-1, 2));
  player.DragTo(Hole(-1, 1));
  player.DragTo(Hole(0, 0));
  player.Wait(0.1);
  const Ref<Slot> offered = Pin(0, 1).newSlot;
  // Either no slot is offered or it is another one; the bolt's own must not be.
  EXPECT_FALSE(offered && offered->GetTransform().Position() == Hole(0, 0));
  // With its end moved here the rope no longer goes round the bolt, so it may clear.
  player.DragTo(Hole(2, -2));
  player.Release();
  EXPECT_TRUE(player.WaitUntil([] { return Cleared() == 1; }, 2));
}

TEST_F(Untangle, ALevelWithoutAUsableShapeFileNeverWinsItself) {
  auto tooLong = Cross();
  // One point too many, 33 where the template's rope has 32.
  tooLong[1].positions.emplace_back();
  // A null error marks the cases that load quietly: no file, or an object without ropes. The value
  // 1e39 is valid JSON but beyond the range of a float, and the padded file is correct apart from
  // its size.
  const std::pair<std::optional<std::string>, const char*> cases[] = {
      {std::nullopt, nullptr},
      {"{}", nullptr},
      {"{\"ropeStateData\": [", "parse error"},
      {"{\"ropeStateData\": [{}, {}, {}]}", "3 ropes where the template has 2"},
      {"{\"ropeStateData\": [{\"pinsPos\": [{\"x\": 1e39}]}]}", "pinsPos[0].x: not a finite number"},
      {WriteJson(RopeSaveLoad{tooLong}).Dump(), "ropeStateData[1].positions has 33 entries"},
      {WriteJson(RopeSaveLoad{Cross()}).Dump() + std::string(LevelShapeHandler::kLargestFile, ' '),
       "bytes, more than the 262144"},
  };
  for (const auto& [text, error] : cases) {
    Install(Cross());
    Resources::OverrideFile(kShapeFile, text);
    Game().PlayCurrentLevel();
    player.Wait(1);
    EXPECT_EQ(Cleared(), 0);
    // A file with an error in a later rope must not have placed the first one either, so nothing
    // may be applied before everything is checked.
    EXPECT_EQ(Where(0, 0), Vector3::Zero()) << "the file was applied in part";
    if (!error) continue;
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                  testing::AllOf(testing::HasSubstr(kShapeFile), testing::HasSubstr(error))));
  }
}

}  // namespace
