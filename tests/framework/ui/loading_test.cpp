/*
 * Runs the loading screen from LoadScene() to its removal and checks the bar, the fades, the
 * events and the scenes that come in. The fixture supplies scenes, pictures and the screen's
 * template as files of its own and spawns the Loading that carries the events. LoadScene() puts up
 * the screen at once, so a test can change its settings through TheScreen() before the next frame.
 */
#include "framework/ui/loading.h"

#include <set>

#include "framework/ui/loading_utility.h"
#include "tests/framework/ui/framework_ui_test.h"

using namespace platform;

namespace Vandrel::Loader {
namespace {

class LoadingTest : public FrameworkUiTest {
 protected:
  LoadingTest() {
    options.files["Scenes/Next.json"] = options.files["Scenes/Extra.json"] = "{}";
    options.files["A.svg"] = options.files["B.svg"] = R"(<svg width="1" height="1"/>)";
    // The fade-in state names no next state, whereas the fade-out leads through a transparent wait
    // back to the fade-in. That wait is where the picture can change unseen. The red tint later
    // shows whether the colour has been set.
    options.files["Screen.json"] = R"({
      "components": {"RectTransform": {}, "Canvas": {}, "CanvasGroup": {}, "LoadingComponent": {
        "background": "@Picture", "backgroundAnimator": "@Picture", "txtStatus": "@Status", "txtHints": "@Hint",
        "progressBar": "@Bar", "backgroundCollection": ["A", "B"], "hintsCollection": ["one", "two"]}},
      "children": [
        {"name": "Picture", "components": {"RectTransform": {}, "Image": {"color": "#ff0000"}, "Animator": {
          "target": "@.", "states": [
            {"name": "bg_fadein", "duration": 0.2, "fromAlpha": 0},
            {"name": "bg_fadeout", "duration": 0.2, "toAlpha": 0, "next": "bg_wait"},
            {"name": "bg_wait", "fromAlpha": 0, "toAlpha": 0, "next": "bg_fadein"}]}}},
        {"name": "Status", "components": {"RectTransform": {}, "Text": {}}},
        {"name": "Hint", "components": {"RectTransform": {}, "Text": {}}},
        {"name": "Bar", "components": {"RectTransform": {}, "Slider": {"interactable": false}}}]})";
  }

  void SetUp() override {
    FrameworkUiTest::SetUp();
    loading = Spawn(R"({"components": {"Loading": {"templateLoading": "Screen"}}})").GetComponent<Loading>();
    Trace(loading->onBeginEvents, "begin ");
    Trace(loading->onFinishEvents, "finish ");
  }

  // Valid only while a screen is up; the instance is empty once the load has ended or failed.
  static LoadingComponent& TheScreen() { return *LoadingComponent::instance; }
  static bool IsLoaded(const char* scene) { return Scenes::Find(scene).IsValid(); }

  Ref<Loading> loading;
};

TEST_F(LoadingTest, TheBarRunsOnItsOwnClockAndThenBothScenesComeIn) {
  const Ref<SceneObject> kept = SceneObject::Create("Kept");
  loading->dontDestroyOnLoad = {kept};
  loading->LoadScene("Next", "Extra", nullptr, nullptr, nullptr);
  EXPECT_EQ(TakeTrace(), "begin ");
  EXPECT_EQ(TheScreen().canvasGroup->Alpha(), 0);
  RunFor(1.2);
  EXPECT_EQ(TheScreen().txtStatus->GetText(), "Loading 20%");
  EXPECT_EQ(TheScreen().canvasGroup->Alpha(), 1);
  Time::SetScale(0);
  // Five seconds are enough for a whole load in other tests, but at time scale 0 the bar does not
  // finish.
  RunFor(5);
  Time::SetScale(1);
  RunFor(2.2);
  EXPECT_NEAR(TheScreen().progressBar->GetValue(), 0.9f, 0.01f);
  EXPECT_FALSE(IsLoaded("Next"));

  RunFor(0.45);
  EXPECT_EQ(TheScreen().txtStatus->GetText(), "Loading 100%");
  EXPECT_NEAR(TheScreen().canvasGroup->Alpha(), 0.5f, 0.1f);
  // The scenes come in while the screen is still fading out. By then Loading itself is gone, and
  // kept survives because it was listed in dontDestroyOnLoad.
  EXPECT_TRUE(IsLoaded("Next") && IsLoaded("Extra") && kept && !loading);
  RunFor(0.35);
  EXPECT_FALSE(LoadingComponent::instance);
  EXPECT_EQ(TakeTrace(), "finish ");
}

TEST_F(LoadingTest, TheFinishRaisesTheListenersJoinedDuringTheLoad) {
  loading->LoadScene("Next", nullptr, nullptr, nullptr);
  // This listener joins after the load has begun and is still raised, so the finish cannot work
  // from a copy taken at the start.
  Trace(loading->onFinishEvents, "late ");
  RunFor(5);
  EXPECT_EQ(TakeTrace(), "begin finish late ");
}

TEST_F(LoadingTest, ItsConditionsHoldTheLoadAndTheActivation) {
  bool mayLoad = false, mayFinish = true;
  int prepared = 0;
  loading->LoadScene(
      "Next", [&] { return mayFinish; }, [&] { return mayLoad; }, [&] { ++prepared; });
  for (int held = 0; held < 2; ++held) {
    RunFor(5);
    EXPECT_FALSE(IsLoaded("Next"));
    EXPECT_EQ(TheScreen().canvasGroup->Alpha(), 1);
    // First mayLoad holds the load, then mayFinish holds the activation. The second swap makes
    // mayLoad false again and the scene still comes in, so a load already begun does not depend on
    // it.
    std::swap(mayLoad, mayFinish);
  }
  Step(2);
  EXPECT_TRUE(IsLoaded("Next"));
  EXPECT_EQ(prepared, 1);
}

TEST_F(LoadingTest, ASceneThatCannotBeLoadedRemovesTheScreenAndBlocksNoLaterLoad) {
  loading->LoadScene("Nowhere", "Extra", nullptr, nullptr, nullptr);
  Step(4);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Nowhere")));
  EXPECT_FALSE(LoadingComponent::instance || IsLoaded("Extra"));
  EXPECT_EQ(TakeTrace(), "begin ");

  std::string loaded;
  LoadingUtility::RegisterOnLoaded([&](const Scene& scene, LoadMode) { loaded += scene.name; });
  LoadingUtility::LoadAsync("Next", LoadMode::Additive);
  // Unloading is asked for before the load has finished. The two take effect in order, so the
  // handler sees Next and the scene is gone afterwards.
  LoadingUtility::UnloadAsync("Next");
  Step(3);
  EXPECT_EQ(loaded, "Next");
  EXPECT_FALSE(IsLoaded("Next"));
}

TEST_F(LoadingTest, PicturesChangeOnlyWhileFadedOutAndHintsByTheirTimer) {
  loading->LoadScene("Next", nullptr, nullptr, nullptr);
  LoadingComponent& screen = TheScreen();
  // A long bar keeps the screen up while the pictures change.
  screen.virtualLoadTime = 100;
  screen.isAutoChangeBg = screen.isHints = screen.isChangeHintsWithTimer = true;
  screen.timeAutoChangeBg = screen.hintsLifeTime = 0.5f;
  Step();
  std::set<std::string> hints;
  int changes = 0;
  for (int frame = 0; frame < 1800; ++frame) {
    const Sprite* before = screen.background->GetSprite();
    Step();
    hints.insert(screen.txtHints->GetText());
    if (screen.background->GetSprite() == before) continue;
    ++changes;
    EXPECT_EQ(screen.background->GetColor().a, 0);
  }
  EXPECT_THAT(changes, testing::AllOf(testing::Gt(10), testing::Lt(45)));
  EXPECT_THAT(hints, testing::ElementsAre("one", "two"));
}

TEST_F(LoadingTest, APictureThatDoesNotChangeStopsTheAnimator) {
  for (const bool random : {true, false}) {
    loading->LoadScene(
        "Next", nullptr, [] { return false; }, nullptr);
    TheScreen().enableRandomBackground = random;
    TheScreen().backgroundCollection.pop_back();
    TheScreen().singleBackgroundSprite = Resources::Load<Sprite>("B");
    Step(2);
    EXPECT_EQ(TheScreen().background->GetSprite(), Resources::Load<Sprite>(random ? "A" : "B").Get());
    // In the first pass the picture has been turned white. Red is the template's tint, so the
    // second LoadScene() works on a fresh screen.
    EXPECT_EQ(TheScreen().background->GetColor(), random ? Color::White() : Color::Red());
    EXPECT_FALSE(TheScreen().backgroundAnimator->IsEnabled());
  }
}

}  // namespace
}  // namespace Vandrel::Loader
