// A seeded player who does whatever hands and a desktop can, at the worst moments. A seed is one session on
// an empty data folder, and is the last word of its test's name.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/gameplay/constant.h"
#include "game/gameplay/pin_handler.h"
#include "game/gameplay/slot.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/numeric.h"
#include "platform/math/random.h"
#include "platform/render/rendering.h"
#include "platform/scene/application.h"
#include "platform/ui/input_field.h"
#include "tests/game/endurance/endurance_test.h"
#include "tests/support/run_length.h"

using namespace platform;

namespace test {
namespace {

// Tested only between habits, so a session runs on until the habit that passes this number is
// done, and CheckWinnable adds its own frames after that.
constexpr int kFramesPerSession = 5000;
// Differs from both contacts that ChangeHands gives the player, so the two fingers can be down at
// once.
constexpr ContactId kSecondFinger = 7;

bool StandsIn(const Component& thing, const game::Slot& slot) {
  return Distance(leveltool::Flat(thing.GetTransform().Position()),
                  leveltool::Flat(slot.GetTransform().Position())) < 0.01f;
}

// Misbehave picks one habit after another, and CheckFrame tests the rules of the game after each
// of the player's frames. All choices come from dice_, so adding, dropping or reordering a draw
// changes everything a seed does afterwards. A broken rule throws out of whatever habit is
// running, up to the test body.
class MonkeyTest : public EnduranceTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    // A sanitizer ends the program before the test's name is reported.
    std::fprintf(stderr, "Monkey seed %d\n", GetParam());
    // The files must be in the data folder before Launch starts the game on it. Ads go by thirds
    // and testing by halves, so six seeds in a row cover every mix: seed 0 has both, seed 1
    // neither.
    if (GetParam() % 3 == 0) AskForAds();
    Launch();
    game::Data::SetIsTesting(GetParam() % 2 == 0);
    game::Data::SetCurrentLevel(Chance(0.2) ? 1 : dice_.Range(1, game::LevelController::Game().maxLevel));
    Game().Init();
    player.afterFrame += [this] { CheckFrame(); };
  }

  void Misbehave() {
    static constexpr struct {
      int weight;
      void (MonkeyTest::*act)();
    } kHabits[] = {
        {60, &MonkeyTest::MovePin},    {30, &MonkeyTest::PressControl}, {10, &MonkeyTest::TapAnywhere},
        {10, &MonkeyTest::Swipe},      {16, &MonkeyTest::Disturb},      {6, &MonkeyTest::FollowSolution},
        {4, &MonkeyTest::ChangeHands}, {2, &MonkeyTest::CheckPlayable}, {1, &MonkeyTest::Restart},
    };
    // The weights add up to 139, and the roll stays below that, so the walk ends within the table.
    // A roll of 95 loses 60, then 30, and the 5 left is under the third weight, which picks
    // TapAnywhere.
    int total = 0;
    for (const auto& habit : kHabits) total += habit.weight;
    auto* habit = kHabits;
    for (int roll = dice_.Range(0, total); roll >= habit->weight; ++habit) roll -= habit->weight;
    (this->*habit->act)();
    Pause();
  }

  // With the hands off, the controls lead to a board that is in order and answers a finger.
  void CheckPlayable() {
    Calm();
    GoToBoard();
    // Pins must have landed before CheckSlots compares positions. Ropes may also clear during this
    // wait and end the level, in which case the whole check starts over.
    player.Wait(1.5);
    if (Game().gameState != game::GameState::PlayingGame)
      return CheckPlayable();  // Its last ropes came free.
    CheckSlots();

    auto pins = PinsInPlay();
    std::erase_if(pins,
                  [](const game::RopePin* pin) { return pin->pinHandler->pinType == game::PinType::Static; });
    if (pins.empty()) return;  // The player can still start the level again.
    const Ref<game::RopePin> pin = OneOf(pins);
    player.Press(pin->GetTransform().Position());
    Require(pin->isSelected, "a pin can't be picked up");
    player.Release();
  }

  // Solve needs an untouched board, so the level is replayed first. The wait and the first
  // GoToBoard deal with a level that the pin dropped by CheckPlayable has just finished.
  void CheckWinnable() {
    CheckPlayable();
    player.Wait(1);
    GoToBoard();
    TapAt(PlaceOf(Control("Bottom/Replay")));
    player.Wait(0.5);
    GoToBoard();
    Solve();
  }

  int frames = 0;

 private:
  bool Chance(double share) { return dice_.NextDouble() < share; }

  template <class T>
  T OneOf(const std::vector<T>& choices) {
    // The upper bound is left out, so it serves as an index, but an empty list has nothing to give
    // and callers must rule it out. Listing a value twice doubles its odds: Pause draws 0 two
    // times in nine.
    return choices[dice_.Range(0, static_cast<int>(choices.size()))];
  }

  Vector2 Anywhere() {
    // Reaches a tenth of the screen past each edge: on a width of 540, x runs from -54 to 594.
    return {dice_.Range(-0.1f, 1.1f) * Screen::Size().x, dice_.Range(-0.1f, 1.1f) * Screen::Size().y};
  }

  Vector3 SomePin() {
    const auto pins = PinsInPlay();
    return pins.empty() ? Vector3::Zero() : OneOf(pins)->GetTransform().Position();
  }

  Vector2 SomeControl() {
    const auto controls = ReachableControls();
    return controls.empty() ? Anywhere() : PlaceOf(OneOf(controls)->GetObject());
  }

  void AskForAds() {
    WriteFile(dataFolder.Path() / "services.json", R"({"remoteConfigAddress": "values.json"})");
    WriteFile(dataFolder.Path() / "values.json", R"({"inter_ad_delay": 5, "ad_start_level": 0})");
  }

  // A reward left owing on the win screen is paid by the start. As on the host, focus goes first, which saves
  // a level whose last rope has cleared before its win screen shows.
  void Restart() {
    Application::SetFocused(false);
    // Read after the focus is lost, as that may save a level. A total of 90 with 20 owed must come
    // back as 110 with nothing owed. The sum saturates because a total near the top of its range
    // would overflow.
    const std::pair saved(game::Data::CurrentLevel(),
                          SaturatingAdd(game::Data::CurrencyTotal(), game::Data::UnpaidLevelReward()));
    Launch();
    Require(saved == std::pair(game::Data::CurrentLevel(), game::Data::CurrencyTotal()),
            "a restart lost progress, or paid a reward twice");
    Require(game::Data::UnpaidLevelReward() == 0, "a reward is still owed after a start");
  }

  // Mostly too short for a pin to land or a screen to fade.
  void Pause() { player.Wait(OneOf<double>({0, 0, 0.02, 0.05, 0.1, 0.15, 0.2, 0.4, 0.7})); }

  // A habit of its own and not part of Disturb, so the contact can't change between a press and
  // its release.
  void ChangeHands() {
    player.contact = OneOf<ContactId>({kMouseContact, 0});
    player.frameTime = 1.0 / OneOf<int>({10, 15, 30, 30, 60, 60, 144, 240});
  }

  // Undoes what habits leave behind: fingers, screen size and the player's pace. The step at the
  // end has the cancel handled before a caller queues anything new.
  void Calm() {
    Input::QueueCancelAll();
    Screen::SetSize(options.width, options.height);
    player.frameTime = 1.0 / 30;
    player.speed = 15;
    player.wobble = 0;
    player.Step();
  }

  // To a hole, free or taken, or off the board; some moves are flicks.
  void MovePin() {
    if (PinsInPlay().empty()) return PressControl();
    player.speed = OneOf<float>({8, 20, 40, 70, 300});
    player.wobble = OneOf<float>({0, 0, 0.1f, 0.5f});
    player.Press(SomePin());
    // No legs, one time in seven, means a pin picked up and let go where it stands.
    for (int legs = OneOf<int>({0, 1, 1, 1, 1, 2, 3}); legs > 0; --legs) {
      const Vector3 hole = leveltool::Cell::FromIndex(dice_.Range(0, leveltool::kCells)).World();
      player.DragTo(Chance(0.15) ? SomePin() : hole * (Chance(0.1) ? 2.5f : 1));
      if (Chance(0.2)) Disturb();
      if (Chance(0.5)) player.Wait(0.1);
    }
    player.Release();
  }

  // In a hurry, and on whatever has become of the board.
  void FollowSolution() {
    if (PinsInPlay().empty()) return PressControl();
    if (Chance(0.7)) Game().ReplayGame();
    player.speed = 30;
    player.wobble = 0;
    // Read once, so if the level changes midway, the remaining moves are still played on whatever
    // board is there.
    const auto solution = CurrentSolution();
    for (const auto& [from, to] : solution) {
      player.Wait(dice_.Range(0.3f, 0.6f));
      player.Move(from.World(), to.World(), 0);
    }
  }

  void PressControl() {
    TapAt(SomeControl());
    // Covers a negative number, a letter and a value too large for 32 bits.
    if (Input::TextEntryActive())
      Input::QueueText(OneOf<const char*>({"0", "1", "7", "42", "-3", "x", "99999999999"}));
  }

  void TapAnywhere() { TapAt(Anywhere()); }

  void Swipe() {
    Input::QueueFingerDown(player.contact, Chance(0.5) ? SomeControl() : Anywhere());
    // With no steps, down and up arrive in the same frame, which TapAt never does.
    for (int steps = dice_.Range(0, 5); steps > 0; --steps) {
      player.Step();
      Input::QueueFingerMove(player.contact, Anywhere());
      if (Chance(0.2)) Disturb();
    }
    Input::QueueFingerUp(player.contact, Chance(0.5) ? SomeControl() : Anywhere());
    player.Step();
  }

  // What may also happen while a finger is down.
  void Disturb() {
    // Draws 0 to 7, so the second finger comes up twice as often as each of the others.
    switch (dice_.Range(0, 8)) {
      case 0:
      case 1: return UseSecondFinger();
      case 2: return Resize();
      case 3: return LoseFocus();
      case 4: return Hitch();
      case 5: return Input::QueueFingerCancel(player.contact);
      case 6: return Input::QueueKey(OneOf<Key>({Key::Back, Key::Enter}));
      default: Input::QueueHover(Anywhere()); return Input::QueueWheel(dice_.InsideUnitCircle() * 5);
    }
  }

  void UseSecondFinger() {
    const Vector2 place = Chance(0.5) ? SomeControl() : game::Player::ToScreen(SomePin());
    Input::QueueFingerDown(kSecondFinger, place);
    player.Step();
    // May lift the first finger in the middle of a caller's drag; the caller still queues its own
    // release later.
    if (Chance(0.3)) player.Release();
    if (Chance(0.5)) Input::QueueFingerMove(kSecondFinger, place + dice_.InsideUnitCircle() * 60);
    Pause();
    Input::QueueFingerUp(kSecondFinger, place);
  }

  void Resize() {
    const Vector2Int size = OneOf<Vector2Int>({{540, 960},
                                               {540, 960},
                                               {1080, 2400},
                                               {1280, 720},
                                               {64, 64},
                                               {1, 1},
                                               {2000, 90},
                                               {dice_.Range(64, 1200), 800}});
    Screen::SetSize(size.x, size.y);
  }

  void LoseFocus() {
    Application::SetFocused(false);
    Application::SetPaused(Chance(0.5));
    // Frames pass only when the focus alone is lost; while paused, none are stepped.
    if (!Application::IsPaused()) Pause();
    Application::SetPaused(false);
    Application::SetFocused(true);
  }

  void Hitch() {
    // Lasts for a single step, from no time at all to ten minutes, and then the usual frame time
    // returns.
    const double usual = std::exchange(player.frameTime, OneOf<double>({0, 1e-6, 0.25, 2, 600}));
    player.Step();
    player.frameTime = usual;
  }

  void CheckFrame() {
    // Building every picture would take most of the run's time.
    if (++frames % 16 == 0) Rendering::BuildFrame();
    for (const std::string& error : TakeErrors()) Require(false, "logged: " + error);
    Require(Game().currentAmount <= CurrentLevel().GeLevelRopesCount(), "a rope cleared twice");

    std::vector<const game::Slot*> taken;
    int held = 0;
    for (const game::RopePin* pin : PinsInPlay()) {
      held += pin->isSelected;
      // A pin without a slot is left out of the comparison, or two of them would count as sharing
      // one.
      if (!pin->currentSlot) continue;  // The level's first frame is still to come.
      if (std::ranges::count(taken, pin->currentSlot) > 0) Require(false, "two pins share a slot");
      taken.push_back(pin->currentSlot);
    }
    Require(held <= 1, "two pins are held");

    for (const rope::RopeActor* rope : CurrentLevel().ropes) {
      if (!rope->IsActiveAndEnabled()) continue;
      const Vector3 middle = rope->Points()[rope->Points().size() / 2];
      // Written as "less than" so that a NaN position fails as well.
      Require(middle.Magnitude() < 20, "a rope has exploded");
    }
  }

  // At rest, by where things stand and not by what the pins believe.
  void CheckSlots() {
    const auto pins = PinsInPlay();
    auto bolts = CurrentLevel().GetComponentsInChildren<Collider>();
    std::erase_if(bolts, [](const Collider* each) { return !each->CompareTag(game::Tags::TAG_BOLT); });
    std::ptrdiff_t seated = 0;
    for (const game::Slot* slot : FindObjectsOfType<game::Slot>()) {
      const auto inSlot = [&](const Component* thing) { return StandsIn(*thing, *slot); };
      const auto pinsHere = std::ranges::count_if(pins, inSlot);
      // All the bolts together add at most one, so several colliders in one place count once,
      // while a pin on a bolt makes two and fails.
      const auto occupants = pinsHere + std::ranges::any_of(bolts, inSlot);
      Require(occupants <= 1, "two things stand in one slot");
      Require(slot->IsAvailable() == (occupants == 0), "a slot is wrong about being free");
      Require(!slot->outline->IsActiveSelf() && !slot->highlight->IsActiveSelf(), "a slot is still marked");
      seated += pinsHere;
    }
    // A pin that stands in no slot was counted by none of them: with eight pins and one lying
    // between holes, seated is 7.
    Require(seated == std::ssize(pins), "a pin rests outside the slots");
  }

  RandomGenerator dice_{static_cast<std::uint64_t>(GetParam())};
};

// Catching here puts the seed, frame and level into the failure message, which is what a replay
// needs. FAIL returns, so the frame count is recorded only for sessions that pass.
TEST_P(MonkeyTest, CannotBreakTheGame) {
  try {
    while (frames < kFramesPerSession) Misbehave();
    CheckWinnable();
  } catch (const std::exception& error) {
    FAIL() << Format("Seed {0}, frame {1}, level {2}: {3}", GetParam(), frames, game::Data::CurrentLevel(),
                     error.what());
  }
  RecordProperty("frames", frames);
}

// The end is left out: a run length of 2 gives seeds 0 and 1.
INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest, testing::Range(0, RunLength("MONKEY_SEEDS", 2)));

}  // namespace
}  // namespace test
