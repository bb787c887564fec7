/*
 * Builds small scenes from JSON, steps them frame by frame and reads the result from transforms,
 * texts, materials or the names of the children that are switched on. In the JSON, "@" values wire
 * a component to an object, with "@." for its own and "@.." for its parent. Frames last a fixed
 * 0.02 seconds, so step counts translate directly into time: 50 steps are one second.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/register.h"
#include "game/tools/checkpoints.h"
#include "game/tools/device_setup.h"
#include "game/tools/layout_aids.h"
#include "game/tools/movers.h"
#include "game/tools/random_pickers.h"
#include "game/tools/relays.h"
#include "game/tools/timers.h"
#include "platform/math/random.h"
#include "platform/scene/device.h"
#include "tests/support/world_test.h"

namespace Quenbrask::Tools {
namespace {

using namespace platform;
using testing::ElementsAre;

class ToolComponentsTest : public test::WorldTest {
 protected:
  ToolComponentsTest() {
    game::RegisterGame();
    frameTime = 0.02;
  }

  // Joins the names of the children whose own flag is on, in child order. An empty result means
  // that none is shown, and two joined names mean that more than one is.
  static std::string Shown(const SceneObject& parent) {
    std::string names;
    for (const SceneObject* child : parent.Children()) names += child->IsActiveSelf() ? child->Name() : "";
    return names;
  }

  // No position is given, so a new body starts where the gates and pads without one stand and
  // touches them at once.
  Transform& Body(const std::string& tag) {
    return Spawn(R"({"tag": ")" + tag + R"(", "components": {"BoxCollider": {}}})").GetTransform();
  }
};

TEST_F(ToolComponentsTest, QualityFollowsMemory) {
  // The rows straddle each bound. System memory below 1500 gives a limit of 2, from 1500 to 2499 a
  // limit of 1, and from 2500 on none. Vertical sync needs more than 3200 of system and more than
  // 900 of graphics memory: 3201 with 900 leaves it off, 3201 with 901 turns it on.
  const struct {
    int system, graphics, mipmapLimit, vSyncCount;
  } cases[] = {{1499, 2000, 2, 0}, {1500, 2000, 1, 0}, {2499, 2000, 1, 0}, {2500, 2000, 0, 0},
               {3200, 2000, 0, 0}, {3201, 900, 0, 0},  {3201, 901, 0, 1}};
  for (const auto& [system, graphics, mipmapLimit, vSyncCount] : cases) {
    Application::SetSystemMemoryMegabytes(system);
    Device::Get().graphicsMemoryMegabytes = graphics;
    Add<AutoQualitySetting>();
    Step();
    EXPECT_EQ(QualitySettings::Get().textureMipmapLimit, mipmapLimit) << system;
    EXPECT_EQ(QualitySettings::Get().vSyncCount, vSyncCount) << system;
  }
}

TEST_F(ToolComponentsTest, OnlyTheTaggedBodyAdvancesTheCheckpoints) {
  // The template must be among the files before Boot for the scene below to find it.
  options.files["Gate.json"] = R"({"components": {"Checkpoint": {}, "BoxCollider": {"isTrigger": true}}})";
  Boot();
  SceneObject& course = Spawn(R"({"components": {"CheckpointHandler": {}}, "children": [
      {"template": "Gate"}, {"active": false},
      {"template": "Gate", "components": {"Transform": {"localPosition": [5, 0, 0]}}}]})");
  // Overlaps the first gate just as the player will, so the tag alone makes the difference.
  Body("Other");
  Step(2);
  EXPECT_EQ(Shown(course), "Checkpoint: 1");
  Transform& player = Body("Player");
  Step(2);
  // The switched-off child in the middle is no checkpoint and is skipped, yet it counts in the
  // numbering: the second gate is the third child.
  EXPECT_EQ(Shown(course), "Checkpoint: 3");
  player.SetPosition({5, 0, 0});
  Step(2);
  EXPECT_EQ(Shown(course), "");
  // Enabling the handler again starts the course from its first gate, without a frame in between.
  course.SetActive(false);
  course.SetActive(true);
  EXPECT_EQ(Shown(course), "Checkpoint: 1");
}

TEST_F(ToolComponentsTest, ContactRelaysHearTheirOwnKindOfContactWithTheTag) {
  SceneObject& pad = Spawn(R"({"components": {
      "BoxCollider": {}, "CollisionEventHandler": {}, "TriggerEventHandler": {}}})");
  std::string heard;
  const auto listen = [&](ContactRelay& relay, const char* letters) {
    // The letters are captured as a pointer by value, because the parameter is gone when the event
    // fires; the literals it points to live on. The string that collects them is captured by
    // reference and must outlive the steps.
    relay.eventEnter += [&heard, letters] { heard += letters[0]; };
    relay.eventStay += [&heard, letters] { heard += letters[1]; };
    relay.eventExit += [&heard, letters] { heard += letters[2]; };
  };
  listen(*pad.GetComponent<CollisionEventHandler>(), "ESX");
  listen(*pad.GetComponent<TriggerEventHandler>(), "esx");
  Body("Other");
  for (const bool isTrigger : {false, true}) {
    // Changed only when the earlier player has left the pad, so its contact has already ended as a
    // collision.
    pad.GetComponent<Collider>()->isTrigger = isTrigger;
    Transform& player = Body("Player");
    Step(2);
    player.SetPosition({5, 0, 0});
    Step(2);
  }
  // Capitals come from the collision pass and small letters from the trigger pass; neither relay
  // hears the other's kind. The same steps give a trigger one more stay than a collision. The
  // untagged body touches the pad throughout and adds nothing.
  EXPECT_EQ(heard, "ESXessx");
}

TEST_F(ToolComponentsTest, WiredRelaysFollowAnObjectThatHidesItself) {
  SceneObject& root =
      Spawn(R"({"children": [{"name": "Lamp", "active": false}, {"name": "Fuse", "components": {
      "DisableAfterTime": {"wait": 1},
      "OnEnableEvent": {"eventEnable": {"call": "SceneObject.SetActive", "target": "@Lamp", "args": [true]}},
      "OnDisableEvent": {"eventDisable": {"call": "SceneObject.SetActive", "target": "@Lamp", "args": [false]}}}}]})");
  // The lamp starts switched off, so seeing it proves that the enable event fired. After 1.1
  // seconds the fuse has disabled itself, and its disable event has taken the lamp with it.
  RunFor(0.9);
  EXPECT_EQ(Shown(root), "LampFuse");
  RunFor(0.2);
  EXPECT_EQ(Shown(root), "");
}

TEST_F(ToolComponentsTest, TheTimerPulsesAndCompletesAFrameAfterItsEnd) {
  Timer& timer = *Spawn(R"({"components": {"RectTransform": {}, "Text": {}, "Timer": {"timerText": "@."}}})")
                      .GetComponent<Timer>();
  // Seconds are cut, not rounded: 75.9 reads 01:15 and 59.5 reads 00:59. Minutes do not roll over
  // into hours, so 3600 reads 60:00.
  for (const auto& [time, text] : {std::pair(75.9f, "01:15"), {3600.0f, "60:00"}, {59.5f, "00:59"}}) {
    timer.SetTime(time);
    EXPECT_EQ(timer.timerText->GetText(), text);
  }
  int completions = 0;
  timer.timerComplete = [&] { ++completions; };
  timer.SetTime(5, true);
  Step(5);
  timer.SetTime(1.09f, true);  // In mid-pulse, which must not become the size it returns to.
  // 55 steps are 1.1 seconds, so the 1.09 run out within the last of them. The text is already at
  // zero then, while the callback is still to come.
  Step(55);
  EXPECT_GT(timer.GetTransform().LocalScale().x, 1.02f);
  EXPECT_EQ(timer.timerText->GetText(), "00:00");
  EXPECT_EQ(completions, 0);
  Step(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(timer.GetTransform().LocalScale(), Vector3::One());
}

TEST_F(ToolComponentsTest, PickersReachEveryEntryAndShowOne) {
  // The fixed seed makes the picks repeat from run to run, and twenty rounds give each choice
  // between two entries ample chance to land on both.
  Random::Seed(1);
  std::set<std::string> seen;
  std::set<const void*> looks;
  for (int i = 0; i < 20; ++i) {
    SceneObject& npc = Spawn(R"({"children": [{"name": "A"}, {"name": "B", "active": false}], "components": {
        "RectTransform": {}, "Text": {}, "RandomGreetingMsg": {"txtMsg": "@.", "greetingMsg": ["Hi", "Yo"]},
        "RandomObj": {"objs": ["@A", "@B"]}, "MeshRenderer": {},
        "RandomNpc": {"skinType": "Mat", "rend": "@.", "npcSkinsMat": ["Materials/PinRed", "Materials/PinBlue"]}}})");
    SceneObject& flag = Spawn(R"({"children": [{"name": "C"}, {"name": "D"}], "components": {
        "RandomNpc": {"npcSkin": ["@C", "@D"]}, "MeshRenderer": {},
        "RandomMatColor": {"bodyColors": ["Countries/Flags/FR", "Countries/Flags/JP"]}}})");
    Step();
    // If both children were shown, "AB" would enter the set as an extra entry and fail the exact
    // match below.
    seen.insert({Shown(npc), Shown(flag), npc.GetComponent<Text>()->GetText()});
    // Two materials and two flag textures make four addresses. The materials must be the shared
    // ones, as a copy per object would add more.
    looks.insert(npc.GetComponent<Renderer>()->SharedMaterial());
    looks.insert(flag.GetComponent<Renderer>()->SharedMaterial()->GetTexture().get());
  }
  EXPECT_THAT(seen, ElementsAre("A", "B", "C", "D", "Hi", "Yo"));
  EXPECT_EQ(looks.size(), 4u);
}

// Covers both ways of choosing a skin, through a second RandomNpc on the same object, and a
// handler asked to advance with no checkpoints.
TEST_F(ToolComponentsTest, EmptyListsAreNoError) {
  Spawn(R"({"components": {"CheckpointHandler": {}, "RandomGreetingMsg": {}, "RandomMatColor": {},
      "RandomNpc": {}, "RandomNpc#2": {"skinType": "Mat"}, "RandomObj": {}}})")
      .GetComponent<CheckpointHandler>()
      ->ProcessNextCheckpoint();
  Step();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(ToolComponentsTest, MoversWorkInTheRightSpace) {
  const SceneObject& root = Spawn(R"({"children": [
      {"components": {"Transform": {"localEulerAngles": [0, 90, 0]}, "TranslateObject": {"speed": 2}}},
      {"components": {"Transform": {"localEulerAngles": [0, 90, 0]}, "RotateObject": {"rotationSpeed": [90, 0, 0]}}},
      {"components": {"Transform": {"localPosition": [0, 0, -3]},
                      "RotateCameraAround": {"objectLookAt": "@..", "speed": 90}}},
      {"components": {"RotateCameraAround": {"speed": 90}, "MeshRenderer": {},
                      "UVScroller": {"scrollSpeed": -1.25, "v": true}}}]})");
  // One second passes. The first child faces +x after its quarter turn, so speed 2 along its own
  // forward axis ends at (2, 0, 0). The second pitches about its own x axis and ends facing down;
  // about the world's x axis its forward would not have changed.
  Step(50);
  const auto child = [&](int index) -> Transform& { return root.GetTransform().GetChild(index); };
  EXPECT_LT(Distance(child(0).Position(), {2, 0, 0}), 1e-3f);
  EXPECT_LT(Distance(child(1).Forward(), Vector3::Down()), 1e-3f);
  // A quarter orbit about the parent takes (0, 0, -3) to (-3, 0, 0), still facing the centre. The
  // last child has nothing to look at and turns on the spot.
  EXPECT_LT(Distance(child(2).Position(), {-3, 0, 0}), 1e-3f);
  EXPECT_LT(Distance(child(2).Forward(), Vector3::Right()), 1e-3f);
  EXPECT_LT(Distance(child(3).Forward(), Vector3::Right()), 1e-3f);
  const Material& material = child(3).GetComponent<Renderer>()->OwnMaterial();
  // The scroll of -1.25 is wrapped to -0.25: whole turns are dropped and the sign is kept.
  EXPECT_LT(Distance(material.GetTextureOffset("_BumpMap"), {0, -0.25f}), 1e-3f);
}

TEST_F(ToolComponentsTest, GoalsFollowTheirTargetsWhileSwitchedOn) {
  SceneObject& figure = Spawn(R"({"components": {"Transform": {"localPosition": [1, 2, 3]}, "Animator": {},
      "IKControl": {"leftFoot": {"weightPos": 0.5, "target": "@."}, "leftHand": {"weightPos": 1}}}})");
  Animator& animator = *figure.GetComponent<Animator>();
  Step();
  EXPECT_EQ(animator.Goal(Limb::LeftFoot).positionWeight, 0);
  figure.GetComponent<IKControl>()->SetIkState(true);
  Step();
  EXPECT_EQ(animator.Goal(Limb::LeftFoot).positionWeight, 0.5f);
  EXPECT_EQ(animator.Goal(Limb::LeftFoot).pose.position, Vector3(1, 2, 3));
  // The hand has full weight but no target, so it gets no goal even while the control is on.
  EXPECT_EQ(animator.Goal(Limb::LeftHand).positionWeight, 0);
}

TEST_F(ToolComponentsTest, AGeneratedGridIsCentredAndReplacesTheLast) {
  GridGenerator& grid = Add<GridGenerator>();
  grid.gridBlockTemplate = SceneObject::Create("Block");
  grid.gridSize = {2, 2, 1};
  grid.gridOffset = {2, 4, 6};
  grid.GenerateGrid();
  // The second call must remove the first four blocks itself, as no frame runs before they are
  // counted.
  grid.GenerateGrid();
  std::vector<Vector3> places;
  for (const SceneObject* block : grid.GetObject().Children())
    places.push_back(block->GetTransform().Position());
  // Two blocks spaced 2 apart lie at -1 and 1, and two spaced 4 apart at -2 and 2. The single
  // layer stays at 0 whatever its offset. x runs fastest.
  EXPECT_THAT(places,
              ElementsAre(Vector3(-1, -2, 0), Vector3(1, -2, 0), Vector3(-1, 2, 0), Vector3(1, 2, 0)));
}

}  // namespace
}  // namespace Quenbrask::Tools
