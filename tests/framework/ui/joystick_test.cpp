/*
 * Steers a joystick with simulated fingers and checks its knob, its output and the walker that
 * moves by it. The stick depends on the walker in turn: while the walker is disabled, a press does
 * not bring up a floating stick. Offsets are measured from the stick's place at (150, 150).
 */
#include "framework/ui/joystick.h"

#include "tests/framework/ui/framework_ui_test.h"

using namespace platform;

namespace Vandrel::UI {
namespace {

using test::Near;

class JoystickTest : public FrameworkUiTest {
 protected:
  void Place(const std::string& kind) {
    stick =
        Spawn(
            R"({"components": {"RectTransform": {}, "Canvas": {}}, "children": [{"components": {
        "RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [150, 150]}, ")" +
            kind +
            R"(": {"knob": "@Knob"}}, "children": [{"name": "Knob", "components": {"RectTransform": {}}}]}]})")
            .GetComponentInChildren<Joystick>();
    walker = Add<MovementInfluencedByJoystick>();
    walker->joystick = stick;
    Step();
  }

  Ref<Joystick> stick;
  Ref<MovementInfluencedByJoystick> walker;
};

TEST_F(JoystickTest, TheKnobFollowsItsOwnFingerWithinItsReach) {
  Place("FixedJoystick");
  Press({400, 700});
  MoveTo({450, 150});
  // The finger is 300 to the right, but the knob stops at 100, which is the full output of 1.
  // Later, at (150, 200), the offset of 50 gives 0.5.
  EXPECT_THAT(stick->knob->AnchoredPosition(), Near(Vector2(100, 0)));
  EXPECT_THAT(stick->MovementDelta, Near(Vector2(1, 0)));
  MoveTo({150, 200});

  Input::QueueFingerDown(2, {0, 0});
  Input::QueueFingerMove(2, {9, 9});
  Input::QueueFingerUp(2, {9, 9});
  Step(3);
  EXPECT_THAT(stick->MovementDelta, Near(Vector2(0, 0.5f)));
  Lift();
  EXPECT_EQ(stick->knob->AnchoredPosition(), Vector2());
  EXPECT_EQ(stick->MovementDelta, Vector2());
}

TEST_F(JoystickTest, TheWalkerFacesWhereItGoesAndKeepsFacingThereAtRest) {
  Place("FixedJoystick");
  walker->speed = 6;
  Press({150, 150});
  MoveTo({120, 190});
  Step(59);
  Lift();
  Step(10);
  // The offset (-30, 40) gives an output of (-0.3, 0.4), so speed 6 makes (-1.8, 2.4) in the one
  // second walked. Stick y becomes world z.
  EXPECT_THAT(walker->GetTransform().Position(), Near(Vector3(-1.8f, 0, 2.4f), 0.001f));
  EXPECT_THAT(walker->GetTransform().Forward(), Near(Vector3(-0.6f, 0, 0.8f), 0.001f));
}

TEST_F(JoystickTest, AFingerThatLiftedWhileTheWalkerWasDisabledSteersNoMore) {
  Place("FixedJoystick");
  Press({150, 150});
  MoveTo({250, 150});
  walker->SetEnabled(false);
  walker->SetEnabled(true);
  EXPECT_THAT(stick->MovementDelta, Near(Vector2(1, 0)));
  walker->SetEnabled(false);
  Lift();
  // The lift went unheard, so enabling has to notice that the finger is gone and clear it.
  walker->SetEnabled(true);
  EXPECT_EQ(stick->Finger, nullptr);
  EXPECT_EQ(stick->MovementDelta, Vector2());
}

TEST_F(JoystickTest, AFloatingStickAppearsUnderTheFingerAndWhollyOnTheScreen) {
  Place("FloatingJoystick");
  // A place too near an edge is pulled in: (20, 20) becomes (100, 100) and (539, 950) becomes
  // (440, 860).
  const std::pair<Vector2, Vector2> cases[] = {
      {{20, 20}, {100, 100}}, {{300, 400}, {300, 400}}, {{539, 950}, {440, 860}}};
  for (const auto& [touch, place] : cases) {
    EXPECT_FALSE(stick->GetObject().IsActiveSelf());
    Press(touch);
    EXPECT_TRUE(stick->GetObject().IsActiveSelf());
    EXPECT_THAT(PlaceOf(stick->GetObject()), Near(place));
    Lift();
  }
  walker->SetEnabled(false);
  Press({300, 400});
  EXPECT_FALSE(stick->GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace Vandrel::UI
