/*
 * Gestures written as strings are played on a spawned button, and the letters its events leave in
 * a trace are compared with the expected ones. SetUp hooks up the events, Play turns each
 * character into a pointer move or a stretch of simulated time and then takes the trace, and holds
 * gathers the seconds that onHold reports. The motion tests read the scale of the transform
 * instead. Timers advance with simulated frames, so a gesture needs enough dots to reach the
 * moment it is about.
 */
#include "framework/ui/ui_button.h"

#include "tests/framework/ui/framework_ui_test.h"

using namespace platform;

namespace Vandrel::UI {
namespace {

using enum EButtonClickType;
using test::Near;

constexpr Vector2 kInside{270, 480};
constexpr Vector2 kOutside{5, 5};

// The trace has c for a click, D for a double click and L for a long click.
class UIButtonTest : public FrameworkUiTest {
 protected:
  void SetUp() override {
    FrameworkUiTest::SetUp();
    // The rest scale is uneven, so a motion that went back to 1 instead of to the button's own
    // scale would be noticed.
    button = Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}}, "children": [{"components": {
        "RectTransform": {"localScale": [2, 1, 1]}, "Image": {}, "UIButtonText": {}}}]})")
                 .GetComponentInChildren<UIButton>();
    Trace(button->onClick, "c");
    Trace(button->onDoubleClick, "D");
    Trace(button->onLongClick, "L");
    button->onHold += [this](float seconds) { holds.push_back(seconds); };
  }

  // v presses, ^ lifts, > leaves the button, < comes back, and each dot is a tenth of a second.
  std::string Play(std::string_view gesture) {
    for (const char move : gesture) {
      if (move == 'v') Press(kInside);
      if (move == '^') Lift();
      if (move == '>') MoveTo(kOutside);
      if (move == '<') MoveTo(kInside);
      if (move == '.') RunFor(0.1);
    }
    return TakeTrace();
  }

  Vector3 Scale() const { return button->GetTransform().LocalScale(); }

  Ref<UIButton> button;
  std::vector<float> holds;
};

// For LongClick a press of 0.4 s is still a click and one of 0.6 s is a long click. Clicks 0.1 s
// apart pair up and clicks 0.3 s apart do not, so "v^...v^" on a Delayed button gives its first
// click within the gesture and its second in the wait that follows.
TEST_F(UIButtonTest, EachClickTypeRaisesItsEventsByTheirTiming) {
  const struct {
    EButtonClickType type;
    const char *gesture, *atOnce, *later;
  } cases[] = {
      {OnlySingleClick, "v^.v^", "cc", ""}, {OnlySingleClick, "v><^", "", ""},
      {OnlyDoubleClick, "v^", "", ""},      {OnlyDoubleClick, "v^.v^.", "D", ""},
      {OnlyDoubleClick, "v^...v^", "", ""}, {Instant, "v^", "c", ""},
      {Instant, "v^.v^.", "ccD", ""},       {Delayed, "v^.", "", "c"},
      {Delayed, "v^.v^.", "D", ""},         {Delayed, "v^...v^", "c", "c"},
      {LongClick, "v....^", "c", ""},       {LongClick, "v......^v^", "Lc", ""},
      {LongClick, "v....><..^", "", ""},    {Hold, "v.^", "c", ""},
      {Hold, "v...^v^", "c", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + c.gesture);
    button->clickType = c.type;
    EXPECT_EQ(Play(c.gesture), c.atOnce);
    // The extra second also runs pending timers out. The cases share one button, and a click still
    // waiting would land in the trace of the next case.
    EXPECT_EQ(Play(".........."), c.later);
  }
}

TEST_F(UIButtonTest, WithoutADoubleClickWindowNoClickWaits) {
  button->doubleClickInterval = 0;
  button->clickType = Delayed;
  // With a zero interval a Delayed button raises nothing here, neither click nor double click.
  EXPECT_EQ(Play("v^v^..."), "");
  button->clickType = Instant;
  EXPECT_EQ(Play("v^v^..."), "cc");
}

TEST_F(UIButtonTest, TheTimersFollowTheTimeScaleUnlessToldNotTo) {
  Time::SetScale(0);
  button->clickType = LongClick;
  // Scaled time stands still, so 0.7 s of holding never reaches the long click and the release
  // counts as a click.
  EXPECT_EQ(Play("v.......^"), "c");
  button->ignoreTimeScale = true;
  EXPECT_EQ(Play("v.......^"), "L");
}

TEST_F(UIButtonTest, TheGuardRefusesRepeatedClicksAndEndsWhenTheButtonIsDisabled) {
  button->allowMultipleClick = false;
  EXPECT_EQ(Play("v^.v^"), "c");
  // This click comes about 0.3 s after the accepted one, when the guard has run out. It starts the
  // guard again, which the disabling below must end.
  EXPECT_EQ(Play("..v^"), "c");
  button->SetEnabled(false);
  EXPECT_TRUE(button->Interactable());
  button->SetEnabled(true);
  button->clickType = LongClick;
  // The guard is still switched on, but it does not hold back the clicks of a LongClick button.
  EXPECT_EQ(Play("v^v^"), "cc");
}

TEST_F(UIButtonTest, AHoldReportsItsTimeEveryFrameUntilThePressEndsInAnyWay) {
  button->clickType = Hold;
  const Action<> endings[] = {
      [&] { Play("^"); },
      [&] { Play("><"); },
      [&] {  // released, but no click follows
        button->SetInteractable(false);
        Play("^");
        button->SetInteractable(true);
      },
      [&] {
        button->GetObject().SetActive(false);
        button->GetObject().SetActive(true);
      },
  };
  for (const Action<>& end : endings) {
    Play("v..........");
    // A second has about 60 frames. Reports start after a short delay and count from the start of
    // the hold, not of the press, so the first one is a single frame long.
    EXPECT_NEAR(holds.size(), 49, 2);
    EXPECT_NEAR(holds.at(0), frameTime, 1e-6);
    EXPECT_NEAR(holds.back(), holds.size() * frameTime, 1e-4);
    end();
    holds.clear();
    // These 0.4 s outlast the delay before a hold, so a press that had survived its ending would
    // report again. The lift frees the pointer for endings that left it down.
    Play("....^");
    EXPECT_THAT(holds, testing::IsEmpty());
  }
}

TEST_F(UIButtonTest, LeavingTheButtonIsItsOneRelease) {
  Trace(button->onPointerUp, "u");
  // A release without a press must raise nothing, or the next trace would read "uu".
  button->OnPointerUp({});
  EXPECT_EQ(Play("v>"), "u");
  EXPECT_EQ(Play("<^"), "");
  EXPECT_EQ(Play("v^"), "uc");
}

TEST_F(UIButtonTest, EachMotionScalesAtItsOwnMoments) {
  // The pressed width is 0.92 of the rest width: 2 * 0.92 = 1.84. Depth goes to 0 instead of
  // shrinking in proportion.
  const Vector3 rest(2, 1, 1), pressed(1.84f, 0.92f, 0);
  // The narrowest it gets in half a second.
  const auto narrowest = [&] {
    float width = Scale().x;
    for (int frame = 0; frame < 30; ++frame, Step()) width = std::min(width, Scale().x);
    return width;
  };
  const struct {
    bool isMotion;
    EButtonMotion motion;
    // A dip of 2 means that the width never left its rest value. Uniform shrinks and recovers
    // while still held, and Late shrinks after the release.
    float dipWhilePressed;
    Vector3 held;
    float dipAfterRelease;
  } cases[] = {
      {false, EButtonMotion::Immediate, 2, rest, 2},
      {true, EButtonMotion::Immediate, 1.84f, pressed, 2},
      {true, EButtonMotion::Normal, 1.84f, pressed, 1.86f},
      {true, EButtonMotion::Uniform, 1.84f, rest, 2},
      {true, EButtonMotion::Late, 2, rest, 1.84f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.motion));
    button->isMotion = c.isMotion;
    button->motionData.motion = c.motion;
    Play("v");
    EXPECT_NEAR(narrowest(), c.dipWhilePressed, 0.03f);
    EXPECT_THAT(Scale(), Near(c.held));
    Play("^");
    EXPECT_NEAR(narrowest(), c.dipAfterRelease, 0.03f);
    EXPECT_THAT(Scale(), Near(rest));
  }
}

TEST_F(UIButtonTest, ASwitchedOffButtonSwellsAndADisabledOneIsRestored) {
  button->isMotion = button->isMotionUnableInteract = true;
  button->SetInteractable(false);
  EXPECT_EQ(Play("v^."), "");
  EXPECT_GT(Scale().x, 2.2f);
  Play("...");

  button->SetInteractable(true);
  button->motionData.motion = EButtonMotion::Normal;
  Play("v");
  Step(2);
  // The object goes inactive two frames into the motion. The scale must then equal the rest scale
  // exactly, and must stay there while time goes on.
  button->GetObject().SetActive(false);
  Play("...");
  EXPECT_EQ(Scale(), Vector3(2, 1, 1));
}

}  // namespace
}  // namespace Vandrel::UI
