/*
 * Checks the helpers that walk, search, change and extend a tree of scene objects. The fixture
 * builds the same four-object tree before each test, and the expected orders follow from the order
 * in which siblings were created. Destruction is put off to the end of the frame, so tests call
 * Step between destroying something and expecting it gone. Changes made by one call carry over to
 * the next within a test.
 */
#include "framework/util/hierarchy.h"

#include "framework/util/components.h"
#include "framework/util/scene_list.h"
#include "framework/util/transforms.h"
#include "tests/support/math_matchers.h"
#include "tests/support/world_test.h"

namespace Vandrel {
namespace {

using namespace platform;
using test::Near;

// Not a Component itself, so the interface searches must reach it through the components that
// implement it.
struct IMarked {
  virtual ~IMarked() = default;
};
struct Marker : Component, IMarked {};

// r ─┬─ a ── x
//    └─ b
class HierarchyTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    r = &SceneObject::Create("r").GetTransform();
    a = &SceneObject::Create("a", r).GetTransform();
    x = &SceneObject::Create("x", a).GetTransform();
    b = &SceneObject::Create("b", r).GetTransform();
  }

  Transform *r, *a, *x, *b;
};

TEST_F(HierarchyTest, WalksKeepTheirOrderAndTheirDepth) {
  const auto visited = [&](auto walk, int limit) {
    std::string names;
    // The comma appends the name and then returns false, which lets the walk go on to its end.
    walk(
        r, [&](Transform* each) { return names += each->Name(), false; }, limit);
    return names;
  };
  // A limit of -1 means no limit, 0 visits the root alone and 1 adds its children. Walking down
  // names a parent before its children, walking up names it after them.
  for (const auto& [limit, down, up] : {std::tuple{-1, "raxb", "xabr"}, {0, "r", "r"}, {1, "rab", "abr"}}) {
    EXPECT_EQ(visited(C::TraverseHierarchy, limit), down);
    EXPECT_EQ(visited(C::SearchHierarchy, limit), down);
    EXPECT_EQ(visited(C::InverseTraverseHierarchy, limit), up);
  }
  EXPECT_THROW(C::TraverseHierarchy(nullptr, {}), NullReferenceError);
}

TEST_F(HierarchyTest, SearchesByNameDifferOnDepthAndOnTheRoot) {
  b->SetName("x");
  // After the renaming, b lies one level down and x two. Going by level meets b first, while going
  // by depth finishes the branch of a first.
  EXPECT_EQ(C::FindDeepChildBreadthFirst(r, "x"), b);
  EXPECT_EQ(C::FindDeepChildDepthFirst(r, "x"), x);
  // The root itself is a candidate for the breadth-first search but not for the depth-first one.
  EXPECT_EQ(C::FindDeepChildBreadthFirst(r, "r"), r);
  EXPECT_EQ(C::FindDeepChildDepthFirst(r, "r"), nullptr);
}

TEST_F(HierarchyTest, LayersReachHiddenChildren) {
  C::DisableParent(x);
  // The root has no parent, so this call changes nothing and r stays enabled.
  C::DisableParent(r);
  EXPECT_FALSE(C::IsEnabled(x));
  EXPECT_TRUE(C::IsEnabled(r));
  C::ChangeLayersRecursively(r, "UI");
  // Children are listed before their parent, and the root is left out of the result.
  EXPECT_THAT(C::GetObjectsOfLayerInChilds(r, "UI"), testing::ElementsAre(x, a, b));
  EXPECT_TRUE(C::GetObjectsOfLayerInChilds(r, 0).empty());
}

TEST_F(HierarchyTest, RemovedChildrenLastToTheEndOfTheFrame) {
  Transform* child = nullptr;
  C::RemoveAllChildren(r);
  EXPECT_TRUE(C::TryGetChild(r, child));
  EXPECT_EQ(child, a);
  Step();
  EXPECT_FALSE(C::TryGetChild(r, child));
  // A failed search also clears the output, so no pointer to a destroyed child is left in it.
  EXPECT_EQ(child, nullptr);
}

TEST_F(HierarchyTest, SettersChangeOnlyTheAxesGiven) {
  // Empty axes keep their value, so r is scaled by (2, 1, 4) and stands at (1, 1, 1). Moving a to
  // world z 9 then gives local z (9 - 1) / 4 = 2, and its world scale becomes 1 on x alone.
  C::SetLocalPosition(C::SetLocalScale(r, 2, {}, 4), 1, 1, 1);
  C::SetLossyScale(C::SetPosition(a, {}, {}, 9), 1);
  EXPECT_THAT(a->LocalPosition(), Near(Vector3(0, 0, 2)));
  EXPECT_THAT(a->WorldScale(), Near(Vector3(1, 1, 4)));
  C::SetLocalEulerAngles(r, {}, 30);
  // The parent is turned by 30 degrees, so 50 in the world leaves 50 - 30 = 20 locally.
  EXPECT_THAT(C::SetEulerAngles(a, {}, 50)->LocalEulerAngles(), Near(Vector3(0, 20, 0)));
  EXPECT_EQ(C::Reset(a)->LocalToWorld(), r->LocalToWorld());
}

TEST_F(HierarchyTest, ComponentsAreAddedOnlyWhenMissing) {
  EXPECT_FALSE(C::GetOrAddComponent<Marker>(nullptr));
  EXPECT_THROW(C::GetComponentSafely<Marker>(Ref<SceneObject>()), NullReferenceError);
  const Ref<Marker> marker =
      C::AddBlankComponent<Marker>(a->GetObject(), [](Marker* made) { made->SetEnabled(false); });
  EXPECT_FALSE(marker->IsEnabled());
  EXPECT_EQ(C::GetComponentSafely<Marker>(a), marker);

  std::string calls;
  // Run once before and once after the Step that ends the marker's life, so that each call adds
  // exactly one word.
  const auto ask = [&] {
    C::IfNotNull(marker, [&](Marker*) { calls += "there "; });
    C::IfNull(marker, [&](Marker*) { calls += "gone"; });
  };
  EXPECT_FALSE(C::Destroy(marker));
  ask();
  Step();
  ask();
  EXPECT_EQ(calls, "there gone");
  Ref<Marker> found;
  EXPECT_FALSE(C::TryGetComponent(a->GetObject(), found));

  C::SetLocalPosition(x, 3);
  // The copy keeps its local x of 3 under the new parent at 10, which makes 13.
  EXPECT_EQ(C::Instantiate(Ref(*x), C::SetPosition(b, 10))->Position(), Vector3(13, 0, 0));
}

TEST_F(HierarchyTest, NearbyMeansAboveBeforeBelow) {
  EXPECT_THAT([&] { C::GetNearby<Marker>(a); },
              testing::ThrowsMessage<NullReferenceError>(testing::StrEq("Marker")));
  const Ref<Marker> below = C::AddComponent<Marker>(x->GetObject());
  EXPECT_EQ(C::GetNearby<Marker>(a), below);
  // A marker above takes precedence although one below already exists.
  const Ref<Marker> above = C::AddComponent<Marker>(r->GetObject());
  EXPECT_EQ(C::GetNearby<Marker>(a), above);
}

TEST_F(HierarchyTest, SceneSearchesDifferOnHiddenObjectsAndOnTwins) {
  // Asked before any Marker exists yet read at the end, so the query has to run when it is looped
  // over.
  const auto askedBeforehand = C::GetSceneObjectsOfType<IMarked>();
  for (Transform* owner : {b, b, x}) C::AddComponent<Marker>(owner->GetObject());
  C::Disable(x);
  KeepAcrossScenes(Add<Marker>().GetObject());

  // Neither search sees the marker on the hidden x. The first counts the two markers on b once,
  // the second counts both.
  EXPECT_EQ(C::FindObjectsOfInterface<IMarked>().size(), 2u);
  EXPECT_EQ(C::FindObjectsOfInterfaceAsComponents<IMarked>().size(), 3u);
  std::string owners;
  for (const Ref<IMarked> each : askedBeforehand) owners += each.As<Component>()->Name();
  EXPECT_EQ(owners, "xbb");
}

TEST_F(HierarchyTest, ScenesAreListedByTheirExactNames) {
  // Cave alone has a file and is loaded; Menu is known merely from the project's list, which is
  // enough for SceneContains.
  options.files = {{"project.json", R"({"scenes": ["Menu", "Cave"]})"}, {"Scenes/Cave.json", "{}"}};
  options.firstScene = "Cave";
  Boot();
  EXPECT_THAT(C::GetLoadedScenes(), testing::ElementsAre(testing::Field(&Scene::name, "Cave")));
  EXPECT_TRUE(C::SceneContains("Menu"));
  EXPECT_FALSE(C::SceneContains("menu"));
}

}  // namespace
}  // namespace Vandrel
