/*
 * Steps popups, the level strip and the loading scene through frames and compares what they end up
 * showing. The popup tests begin with the game launched and settled, while the loading tests boot
 * it themselves. Hook order comes from a small recording popup, so one list shows both the
 * sequence and the state of the object at every hook.
 */
#include <gmock/gmock.h>

#include "game/gameplay/config_controller.h"
#include "game/gameplay/level_scroller.h"
#include "game/gameplay/loading_controller.h"
#include "game/screens/plain_popups.h"
#include "tests/game/screens/screens_test.h"

namespace game {
namespace {

using namespace platform;
using testing::ElementsAre;

class PopupBaseTest : public ScreensTest {};

class RecordingPopup : public Popup {
 public:
  std::vector<std::string> hooks;

 private:
  // The suffix is worked out at the moment of the call, so a single string tells which hook ran
  // and whether the popup was active then.
  void Note(const std::string& hook) { hooks.push_back(hook + (IsActiveAndEnabled() ? " active" : "")); }
  void BeforeShow() override { Note("BeforeShow"); }
  void AfterShown() override { Note("AfterShown"); }
  void BeforeHide() override { Note("BeforeHide"); }
  void AfterHidden() override { Note("AfterHidden"); }
};

TEST_F(PopupBaseTest, TheAfterHooksWaitForTheFades) {
  for (const bool fades : {false, true}) {
    SceneObject& object = Spawn(R"({"template": "Screens/Widgets/Screen", "active": false})");
    auto& popup = object.AddComponent<RecordingPopup>();
    popup.useShowAnimation = popup.useHideAnimation = fades;
    popup.Show();
    // Without fades both show hooks have run when Show returns, giving 2. With fades only
    // BeforeShow has, and AfterShown follows during Settle.
    EXPECT_EQ(popup.hooks.size(), fades ? 1u : 2u);
    Settle();
    popup.Hide();
    // A fading popup has to stay active until its fade is over, so right after Hide the object is
    // active exactly when fades is true.
    EXPECT_EQ(object.IsActiveSelf(), fades);
    Settle();
    EXPECT_THAT(popup.hooks,
                ElementsAre("BeforeShow", "AfterShown active", "BeforeHide active", "AfterHidden"));
    // The fade-out must hand back an alpha of 1, or a later show without a fade could be
    // transparent.
    EXPECT_EQ(popup.CanvasGroup()->Alpha(), 1);
  }
}

TEST_F(PopupBaseTest, TheControllerGoesByExactTypeAndIgnoresAPopupThatIsFadingOut) {
  PopupController& popups = *PopupController::Instance();
  EXPECT_FALSE(popups.Get<Popup>());
  popups.Show<PopupLogin>();
  Settle();
  popups.Hide<PopupLogin>();
  // This Show arrives while the fade-out is still running, so it is dropped and the popup ends
  // hidden.
  popups.Show<PopupLogin>();
  Settle();
  EXPECT_FALSE(IsShown<PopupLogin>());
  EXPECT_THROW(popups.Initialize(), ArgumentError);
}

TEST_F(PopupBaseTest, TheLevelStripCountsOnFromTheCurrentLevel) {
  Data::SetCurrentLevel(7);
  GameManager::Instance()->Init();
  std::vector<std::string> markers;
  for (const auto& item : FindObjectOfType<Level_Scroller>()->levelList) {
    // Parentheses mark an unlocked item and a trailing dash an active path: at level 7 the first
    // item gives "(7)-" and the last, without a path, "11".
    markers.push_back((item->locked->IsActiveSelf() ? item->txtLockedNum->GetText()
                                                    : "(" + item->txtLevelNum->GetText() + ")") +
                      (item->path->IsActiveSelf() ? "-" : ""));
  }
  EXPECT_THAT(markers, ElementsAre("(7)-", "8-", "9-", "10-", "11"));
}

class LoadingTest : public ScreensTest {
  // Left empty so that a test can change options before Boot.
  void SetUp() override {}
};

TEST_F(LoadingTest, TheBarFillsEarlyButHoldsTheGameBackUntilItsTimeIsUp) {
  Boot();
  // The bar is full at 1.4 seconds, yet the game scene is required only at 1.7.
  RunFor(1.4);
  EXPECT_EQ(TextOf("Progress"), "Loading 100%");
  RunFor(0.3);
  EXPECT_EQ(Scenes::Active().name, "GamePlayScene");
  EXPECT_FALSE(Application::RequestedExitCode());
}

TEST_F(LoadingTest, ARunThatBeginsElsewhereIsSentToTheLoadingScene) {
  options.firstScene = "";
  Boot();
  Loader::Init();
  Step();
  EXPECT_EQ(Scenes::Active().name, "LoadingScene");
}

TEST_F(LoadingTest, ABrokenGameSceneEndsTheProgram) {
  // A lone brace is not valid JSON, so the scene cannot be read when its turn comes.
  options.files["Scenes/GamePlayScene.json"] = "{";
  Boot();
  RunFor(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("GamePlayScene")));
  EXPECT_EQ(Application::RequestedExitCode(), EXIT_FAILURE);
}

}  // namespace
}  // namespace game
