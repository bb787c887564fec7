/*
 * Checks the screen and world effects by what they do to a transform after a given time. The tests
 * build small objects from JSON, run the clock to a chosen moment and compare position, scale or
 * angle. Several of them interrupt or replay an effect, because one that took its current state as
 * its new base would drift a little with every restart.
 */
#include <gmock/gmock.h>

#include "game/gameplay/observer.h"
#include "game/register.h"
#include "game/screens/effects/go_move.h"
#include "game/screens/effects/ui_effect.h"
#include "game/screens/effects/visual_effects_controller.h"
#include "game/screens/tutorial_controller.h"
#include "tests/support/math_matchers.h"
#include "tests/support/world_test.h"

namespace game {
namespace {

using namespace platform;
using test::Near;

class EffectsTest : public test::WorldTest {
 protected:
  // The game's components must be registered before a test spawns JSON that names them.
  EffectsTest() { RegisterGame(); }

  // Takes the inside of a JSON object, without its braces, since the text is joined on behind the
  // RectTransform. The element sits at (10, 20), so that a move relative to zero would show.
  Transform& Element(const std::string& components) {
    return Spawn(R"({"components": {"RectTransform": {"anchoredPosition": [10, 20]}, )" + components + "}}")
        .GetTransform();
  }
};

TEST_F(EffectsTest, APopInWaitsGrowsAndIsUndoneByHiding) {
  Transform& element = Element(R"("UIEffect": {"delayAnimTime": 0.5})");
  // Still within the delay of 0.5, so the element keeps its full size; at 0.55 it has shrunk and
  // begun to grow.
  RunFor(0.4);
  EXPECT_EQ(element.LocalScale().x, 1);
  RunFor(0.15);
  EXPECT_LT(element.LocalScale().x, 0.7f);
  // Hidden in mid-growth, the element must get its full size back, or it would stay small.
  element.GetObject().SetActive(false);
  Step(3);
  EXPECT_EQ(element.LocalScale().x, 1);
}

TEST_F(EffectsTest, ASlideAlwaysStartsFromTheElementsOwnPlace) {
  const std::pair<std::string, Vector3> cases[] = {
      {"Up", {10, 25, 0}}, {"Down", {10, 15, 0}}, {"Left", {5, 20, 0}}, {"Right", {15, 20, 0}}};
  for (const auto& [direction, end] : cases) {
    Transform& element = Element(
        R"("UIEffect": {"animType": "Move", "_moveType": "Direction", "offset": 5, "directionType": ")" +
        direction + "\"}");
    RunFor(0.6);
    // The second run starts after the first has ended. If it began at the element's current place,
    // Up would end at 30 instead of 25.
    element.GetComponent<UIEffect>()->PlayAnim();
    RunFor(0.6);
    EXPECT_THAT(element.LocalPosition(), Near(end)) << direction;
  }
}

TEST_F(EffectsTest, APulseKeepsItsRangeHoweverOftenItIsRestarted) {
  Transform& element = Element(R"("EffectZoomInOut": {"timeDelay": 0.2})");
  for (int i = 0; i < 5; ++i) {
    // Longer than the delay of 0.2, so each restart falls into a running pulse, with the scale
    // somewhere off its base.
    RunFor(0.3);
    element.GetObject().SetActive(false);
    element.GetObject().SetActive(true);
  }
  RunFor(2);
  std::vector<float> scales;
  // Samples 600 frames to catch both ends of the pulse. A base taken over from an interrupted
  // pulse would push the largest scale above 1.1.
  for (int frame = 0; frame < 600; ++frame, Step()) scales.push_back(element.LocalScale().x);
  EXPECT_NEAR(std::ranges::min(scales), 1, 0.005);
  EXPECT_NEAR(std::ranges::max(scales), 1.1, 0.005);
}

TEST_F(EffectsTest, BouncingAndSpinningFollowTheFixedClock) {
  Transform& element = Element(R"("GoBounce": {}, "GoRotate": {"rotateZ": true})");
  RunFor(0.5);
  // The height swings by 0.5 about the element's own 20: up at half a second, down one second
  // later, which fits a sine with a period of two seconds. The angle grows by 90 degrees a second.
  EXPECT_NEAR(element.Position().y, 20.5, 0.01);
  EXPECT_NEAR(element.EulerAngles().z, 45, 2);
  RunFor(1);
  EXPECT_NEAR(element.Position().y, 19.5, 0.01);
}

TEST_F(EffectsTest, AMoverLoopsOrStopsAtTheEndOfItsWay) {
  // The way runs from x = 0 to x = 2. Without a loop the rider rests at the end it was heading
  // for, 0 if reversed; with a loop it is halfway after five seconds in both directions.
  const struct {
    bool loop;
    bool reverse;
    float x;
  } cases[] = {{false, false, 2}, {true, false, 1}, {false, true, 0}, {true, true, 1}};
  for (const auto& [loop, reverse, x] : cases) {
    GoMove& mover =
        *Spawn(R"({"components": {"GoMove": {"movingObject": "@Rider", "points": ["@A", "@B"]}}, "children": [
        {"name": "Rider"}, {"name": "A"}, {"name": "B", "components": {"Transform": {"localPosition": [2, 0, 0]}}}]})")
             .GetComponent<GoMove>();
    mover.loop = loop;
    if (reverse) mover.ReverseMoving();
    RunFor(5);
    EXPECT_NEAR(mover.movingObject->GetTransform().Position().x, x, 0.1) << loop << reverse;
  }
}

TEST_F(EffectsTest, ANamedEffectIsPlacedInTheWorldAndDestroyedOnTime) {
  auto& effects = Add<VisualEffectsController>();
  effects.visualEffectDatas = {{"Puff", {SceneObject::Create("Puff")}}, {"Empty", {}}};
  Transform& parent = effects.GetTransform();
  parent.SetPosition({5, 0, 0});

  // Names are matched with their case, so this spawns nothing, as the count of two further down
  // shows. An effect known by name but without any object to copy throws instead.
  effects.SpawnEffect("puff", {}, &parent);
  EXPECT_THROW(effects.SpawnEffect("Empty", {}, &parent), IndexError);
  effects.SpawnEffect("Puff", {1, 2, 3}, &parent, Vector3(2, 2, 2));
  // The last argument turns off the timed removal, so this is the one left after 3.1 seconds.
  effects.SpawnEffect("Puff", {}, &parent, {}, false);
  ASSERT_EQ(parent.ChildCount(), 2);
  // The place is given in world coordinates: the parent stands at x = 5 and must not shift it.
  EXPECT_THAT(parent.GetChild(0).Position(), Near(Vector3(1, 2, 3)));
  EXPECT_EQ(parent.GetChild(0).LocalScale().x, 2);
  RunFor(3.1);
  EXPECT_EQ(parent.ChildCount(), 1);
}

TEST_F(EffectsTest, TheTutorialHandSlidesGrowsReturnsAndShrinks) {
  const auto tutorial = Spawn(R"({"template": "Templates/TutorialHand"})").GetComponent<TutorialController>();
  const Transform& hand = *tutorial->hand;
  const float size = hand.LocalScale().x;
  const float grown = size + tutorial->handScaleAmount;
  // Rest, slide to x = 2, grow there, return while grown, and shrink again. The last moment lies
  // in the next round and shows that the cycle repeats.
  const struct {
    double time;
    float x;
    float scale;
  } moments[] = {{0.45, 0, size}, {1.5, 2, size}, {2, 2, grown},
                 {2.6, 0, grown}, {3.2, 0, size}, {4.5, 2, size}};
  for (const auto& [time, x, scale] : moments) {
    // The times count from the start, so only the difference is run; rounding to whole frames then
    // doesn't add up.
    RunFor(time - Time::Now());
    EXPECT_NEAR(hand.Position().x, x, 0.05) << time;
    EXPECT_NEAR(hand.LocalScale().x, scale, 0.02) << time;
  }
}

}  // namespace
}  // namespace game
