/*
 * Checks the small helpers shared by the game's code: the self-made singleton, transform and
 * scroll arithmetic, one-shot sounds, stored preferences and text or child lookups. The transform
 * cases build on one another, each starting from the pose the last one left, so their order
 * matters. The parent is turned and moved off the origin, so that mixing up world and local values
 * gives a different result.
 */
#include <gmock/gmock.h>

#include "game/register.h"
#include "game/tools/global_prefs.h"
#include "game/tools/helper_functions.h"
#include "game/tools/singleton.h"
#include "game/tools/utility.h"
#include "game/tools/vector_extensions.h"
#include "platform/audio/sound_emitter.h"
#include "platform/ui/scroll_view.h"
#include "tests/support/world_test.h"

namespace Quenbrask::Tools {

// The object made for a singleton is named after its qualified type, so this one stays out of the
// unnamed namespace below.
class Keeper : public Singleton<Keeper> {};

namespace {

using namespace platform;
using namespace HelperFunctions;
namespace Utility = game::Utility;

// Added to an object ahead of the Keeper, it asks for the instance before that Keeper has woken.
struct EarlyCaller : Component {
  void OnCreate() override { Keeper::Ins(); }
};

class ToolHelpersTest : public test::WorldTest {
 protected:
  ToolHelpersTest() { game::RegisterGame(); }
};

TEST_F(ToolHelpersTest, ASingletonMakesItselfAndOutlastsDuplicates) {
  const Ref<Keeper> made = Keeper::Ins(), duplicate = Instantiate(*made);
  Step();
  EXPECT_EQ(made->Name(), "Quenbrask.Tools.Keeper");
  // The copy has destroyed itself by the next frame, which empties the reference, while the first
  // instance stays.
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(&Keeper::Ins(), made.Get());
  DestroyImmediate(&made->GetObject());

  SceneObject& late = SceneObject::Create("Found before it wakes");
  // Nothing wakes while the object is off, so both components are in place when EarlyCaller runs.
  // Ins must then find the sleeping Keeper instead of making a second one.
  late.SetActive(false);
  late.AddComponent<EarlyCaller>();
  const Ref<Keeper> found = late.AddComponent<Keeper>();
  late.SetActive(true);
  Step();
  EXPECT_EQ(&Keeper::Ins(), found.Get());
}

TEST_F(ToolHelpersTest, TransformHelpersKeepWorldAndLocalApart) {
  Transform& parent = Spawn(R"({"children": [{}], "components": {
      "Transform": {"localPosition": [10, 0, 0], "localEulerAngles": [0, 90, 0]}}})")
                          .GetTransform();
  Transform& child = parent.GetChild(0);
  // Both work in world space: the child goes from (10, 0, 0) to (10, 3, 4). Along the parent's
  // turned axes, z = 4 would have moved it in x.
  SetZ(child, 4);
  AddY(child, 3);
  EXPECT_LT(Distance(child.Position(), {10, 3, 4}), 1e-4f);
  LookAwayFrom(child, parent.GetObject());
  // The offset from the parent is (0, 3, 4), of length 5, hence (0, 0.6, 0.8).
  EXPECT_LT(Distance(child.Forward(), {0, 0.6f, 0.8f}), 1e-4f);
  EXPECT_LT(Angle(GetLookAtRotation(parent, child), child.Rotation()), 0.1f);

  // Copies local values: the parent's (10, 0, 0) is applied again within the parent's own turned
  // space, and two quarter turns add up to facing back.
  CopyTransformValuesFrom(child, parent, true);
  EXPECT_NEAR(DistanceFrom(child, parent), 10, 1e-4f);
  EXPECT_LT(Distance(child.Forward(), Vector3::Back()), 1e-4f);
  child.SetLocalScale({2, 2, 2});
  // The world reset clears position and rotation but leaves the scale of 2; the local one below
  // restores the scale too.
  Reset(child, false);
  EXPECT_LT(Distance(child.TransformPoint(Vector3::One()), {2, 2, 2}), 1e-4f);
  LocalReset(child);
  EXPECT_LT(Distance(child.TransformPoint(Vector3::Forward()), {11, 0, 0}), 1e-4f);
  EXPECT_LT(Distance(VectorExtensions::Rotate({2, 1}, 90), {-1, 2}), 1e-6f);
}

TEST_F(ToolHelpersTest, ScrollHelpersShowAChildWithoutLeavingTheContent) {
  ScrollView& view = *Spawn(R"({"components": {
      "RectTransform": {"sizeDelta": [100, 200], "anchoredPosition": [30, 70]}, "ScrollView": {"content": "@List"}},
      "children": [{"name": "List", "children": [{"name": "Row", "components": {"RectTransform":
          {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [100, 50]}}}],
        "components": {"RectTransform":
          {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [100, 1000]}}}]})")
                          .GetComponent<ScrollView>();
  RectTransform& row = RectTransformOf(view.content->GetChild(0));
  // The view is 200 high and the content 1000, so offsets run from 0 to 800; each case starts at
  // 300. Ensuring scrolls just far enough for a margin of 10: 600 + 50 + 10 - 200 = 460, while 350
  // is already visible. Bringing puts the row's top at mid-view, 600 - 100 = 500, and clamps 940 -
  // 100 to 800.
  const struct {
    float rowTop, ensured, brought;
  } cases[] = {{20, 10, 0}, {350, 300, 250}, {600, 460, 500}, {940, 800, 800}};
  for (const auto& [rowTop, ensured, brought] : cases) {
    row.SetAnchoredPosition({0, -rowTop});
    view.content->SetAnchoredPosition({0, 300});
    EnsureVisibility(view, row, 10);
    EXPECT_EQ(view.content->AnchoredPosition(), Vector2(0, ensured));
    BringChildIntoView(view, row);
    EXPECT_EQ(view.content->AnchoredPosition(), Vector2(0, brought));
  }
  EXPECT_EQ(TransformRectFromTo(row, SceneObject::Create("Plain").GetTransform()), Rect());
}

TEST_F(ToolHelpersTest, AOneShotLastsItsClipWhateverTheTimeScale) {
  AudioClip& clip = *Resources::Load<AudioClip>("Sounds/success");
  Time::SetScale(4);
  Play(clip);
  const Ref<SceneObject> shot = FindObjectNamed("One-shot audio");
  // At four times the speed, a lifetime counted in scaled time would be over well before this
  // point.
  RunFor(clip.Length() - 0.05);
  EXPECT_TRUE(GetOrAddComponent<SoundEmitter>(*shot).IsPlaying());
  RunFor(0.1);
  EXPECT_FALSE(shot);
}

TEST_F(ToolHelpersTest, PrefsOutliveTheRun) {
  EXPECT_EQ(GlobalPrefs::DailyRewardDay(), 1);
  GlobalPrefs::SetCurrentAmount(7);
  // Starts the world anew, so the amount has to come from the store.
  Boot();
  EXPECT_EQ(Settings::GetInt("Currency"), 7);
}

TEST_F(ToolHelpersTest, UtilityReadsNumbersAndTaggedChildren) {
  // The first run of digits counts, without its sign. One too large for an int gives -1, and the
  // search does not go on to the 3 after it.
  for (const auto& [text, number] :
       {std::pair("Level 12b7", 12), {"-05", 5}, {"abc", -1}, {"", -1}, {"a123456789012 3", -1}}) {
    EXPECT_EQ(Utility::GetNumberInAString(text), number) << text;
  }
  EXPECT_FLOAT_EQ(Utility::GetScreenRatio(), 1);

  const SceneObject& parent = Spawn(R"({"children": [{"tag": "A"},
      {"tag": "A", "components": {"SoundEmitter": {}}}, {"tag": "B", "components": {"SoundEmitter": {}}}]})");
  // The search ends at the first child with the tag. That one has no emitter, so the second child
  // tagged A is not considered.
  EXPECT_FALSE(Utility::FindComponentInChildWithTag<SoundEmitter>(parent, "A"));
  EXPECT_TRUE(Utility::FindComponentInChildWithTag<SoundEmitter>(parent, "B"));
  Utility::RemoveChildrenSceneObject(parent.GetTransform());
  EXPECT_TRUE(parent.Children().empty());
}

}  // namespace
}  // namespace Quenbrask::Tools
