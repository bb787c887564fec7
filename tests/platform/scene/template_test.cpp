/*
 * Builds objects from JSON templates and checks what loading, copying and nesting do to their
 * fields, references and listeners. The fixture stands in a file, Pair.json, whose two lamps refer
 * to each other, and most template tests start from it or override further files by name. Loading
 * gives a template, and Instantiate makes a live copy of that or of another live object. The last
 * two tests cover the listing of resource folders and the transform arithmetic of changing
 * parents.
 */
#include <gmock/gmock.h>

#include "tests/support/math_matchers.h"
#include "tests/support/world_test.h"

using namespace platform;

namespace {

class Lamp : public Component {
 public:
  static void Describe(TypeBuilder<Lamp>& type) {
    // The names given here are those that the JSON uses, for fields as well as for the "Lamp.Add"
    // of a listener.
    type.Field("watts", &Lamp::watts).Field("others", &Lamp::others).Field("onLit", &Lamp::onLit);
    type.Method("Add", &Lamp::Add);
  }
  void Add(int more) { watts += more; }

  // wattsWhenEdited is not described to the type, so a file can't set it: it stays -1 until
  // OnEdited copies the watts of that moment.
  int watts = 0, wattsWhenEdited = -1;
  std::vector<Ref<Lamp>> others;
  Event<int> onLit;

 protected:
  void OnEdited() override { wattsWhenEdited = watts; }
};

class Templates : public test::WorldTest {
 protected:
  Templates() {
    Register<Lamp>();
    // "@Bulb" finds an object by name and "@.." the parent, so the root's lamp lists the bulb and
    // the bulb's event adds to the root's watts.
    options.files["Pair.json"] = R"({
      "components": {"Lamp": {"watts": 1, "others": ["@Bulb"]}},
      "children": [{"name": "Bulb", "components": {"Lamp": {"watts": 2, "onLit": {"call": "Lamp.Add", "target": "@.."}}}}]})";
  }
};

TEST_F(Templates, ACopyPointsAtItsOwnPartsAndKeepsWhatLiesOutside) {
  Lamp& outside = Add<Lamp>();
  Lamp& first = Instantiate(*Resources::Load<Lamp>("Pair"));
  first.others.push_back(outside);
  first.others[0]->onLit += {&outside, &Lamp::Add};
  Lamp& second = Instantiate(first);

  EXPECT_EQ(second.others[0]->GetObject().Parent(), &second.GetObject());
  EXPECT_EQ(second.others[1], &outside);
  second.others[0]->onLit(10);
  // The listener from the file was redirected to the copy's own root: 1 + 10 = 11, while first
  // keeps its 1. The listener added in code stays behind with the original.
  EXPECT_EQ(second.watts, 11);
  EXPECT_EQ(first.watts, 1);
  EXPECT_EQ(outside.watts, 0) << "a listener added by code was copied";
}

TEST_F(Templates, NestWithOverridesAndAreEditedOnceTheyAreFilled) {
  Resources::OverrideFile("Two.json", R"({"children": [{"template": "Pair"},
      {"name": "Second", "template": "Pair", "overrides": {"Bulb": {"components": {"Lamp": {"watts": 60}}}}}]})");
  const Ref<SceneObject> two = Resources::Load<SceneObject>("Two");
  EXPECT_EQ(two->FindDescendant("Pair")->GetComponent<Lamp>()->others.at(0)->wattsWhenEdited, 2);
  // 60 shows that the hook ran after the override was applied. Run before it, the hook would have
  // seen the 2 of Pair.json, and before any filling, 0.
  EXPECT_EQ(two->FindDescendant("Second")->GetComponent<Lamp>()->others.at(0)->wattsWhenEdited, 60);
}

TEST_F(Templates, AWrongFileIsRefusedByNameAndFieldAndAnAbsentOneIsNone) {
  // Each pair is the text of Bad.json and a part of the error it must raise.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"children": [{"components": {"Lamp": {"watts": "many"}}}]})",
       "Bad.json: children[0].components.Lamp.watts: expected"},
      {R"({"components": {"Lump": {}}})", "Bad.json: components.Lump: there is no type"},
      {R"({"components": {"Lamp": {"others": ["@Nobody"]}}})", "Lamp.others[0]: there is no object @Nobody"},
      {R"({"components": {"Lamp": {"onLit": "Lamp.Burst"}}})", "there is no method Lamp.Burst"},
      {R"({"template": "Bad"})", "contain itself"},
      {R"({"template": "../project"})", "there is no template"},
      {"{", "Bad.json: parse error"},
  };
  for (const auto& [text, error] : cases) {
    Resources::OverrideFile("Bad.json", text);
    EXPECT_THAT([] { Resources::Load<SceneObject>("Bad"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(error)));
  }
  // A missing file asked for directly gives an empty reference, whereas a missing template named
  // inside a file is an error.
  EXPECT_FALSE(Resources::Load<SceneObject>("Absent"));
}

TEST_F(Templates, AFolderListsItsOwnFilesOfAKindWithTheFilesStoodInForOrHidden) {
  Resources::OverrideFile("Materials/Extra.json", "{}");
  // An override without content hides the file from the listing.
  Resources::OverrideFile("Materials/Dot.json", std::nullopt);
  Resources::OverrideFile("Materials/Inner/Deeper.json", "{}");
  const std::vector<std::string> names = Resources::List("Materials", ".json");
  // A superset, so that more materials can be added without touching this test. The names come
  // without their extension.
  EXPECT_THAT(names, testing::IsSupersetOf({"Materials/Board", "Materials/Extra", "Materials/PinRed"}));
  EXPECT_THAT(names,
              testing::Not(testing::Contains(testing::AnyOf("Materials/Dot", "Materials/Inner/Deeper"))));
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_THAT(Resources::List("Shaders", ".json"), testing::IsEmpty());
  EXPECT_THAT(Resources::List("Nowhere", ".json"), testing::IsEmpty());
}

TEST_F(Templates, ReparentingKeepsAnObjectWhereItIs) {
  Transform& parent = Spawn(R"({"components": {"Transform":
      {"localPosition": [1, 2, 3], "localEulerAngles": [0, 90, 0], "localScale": [2, 2, 2]}}})")
                          .GetTransform();
  Transform& child = SceneObject::Create("Child", &parent).GetTransform();
  child.SetLocalPosition(Vector3::Forward());
  // The scale makes (0, 0, 1) into (0, 0, 2), the quarter turn about y makes that (2, 0, 0), and
  // the parent's position brings it to (3, 2, 3).
  EXPECT_THAT(child.Position(), test::Near(Vector3(3, 2, 3)));
  // Hanging a parent beneath its own child would close a loop.
  EXPECT_THROW(parent.SetParent(&child), InvalidOperationError);
  child.SetParent(nullptr);
  EXPECT_THAT(child.LocalPosition(), test::Near(Vector3(3, 2, 3)));
  EXPECT_THAT(child.Forward(), test::Near(Vector3::Right()));
}

}  // namespace
