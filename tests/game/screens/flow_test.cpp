/*
 * Plays the game through its screens as a user would, with presses, drags and typed text, and
 * checks what is shown, paid and saved. A usual path starts a level from the home screen, wins it
 * by following the tutorial hand or pressing the testing button, and continues to the next level.
 * The win screen appears some time after the last clear, and many tests act inside that gap. For
 * these, OnDisk reads what has reached the settings file, apart from what the running game holds
 * in memory. Tests that press testing controls first switch testing mode on.
 */
#include <gmock/gmock.h>

#include "game/gameplay/constant.h"
#include "game/gameplay/level.h"
#include "game/gameplay/observer.h"
#include "game/screens/bonus_arrow.h"
#include "game/screens/popup_debug.h"
#include "game/screens/popup_in_game.h"
#include "game/screens/popup_lose.h"
#include "game/screens/popup_setting.h"
#include "game/screens/popup_win.h"
#include "game/screens/tutorial_controller.h"
#include "platform/core/file.h"
#include "platform/scene/application.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/time.h"
#include "platform/storage/settings_database.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "tests/game/screens/screens_test.h"
#include "tests/support/analytics_log.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

using namespace platform;

// The three saved numbers a win changes, compared as one value, so that a win saved only in part
// can't pass.
struct Progress {
  int level, coins, owed;
  bool operator==(const Progress&) const = default;
};

// GoogleTest finds this by its name and prints the values in words when a comparison fails.
void PrintTo(const Progress& p, std::ostream* out) {
  *out << "level " << p.level << ", " << p.coins << " coins, " << p.owed << " owed";
}

class FlowTest : public ScreensTest {
 protected:
  // With the time it leaves for the pin to land and the rope to clear.
  void FollowTheHand(double seconds = 1) {
    const Vector3 start = FindObjectOfType<TutorialController>()->startPosition->Position();
    player.Move(start, start + Vector3(2, 0, 0), seconds);
  }

  // A failed ASSERT leaves only this helper, and the calling test runs on. Settle lets the screen
  // come to rest before anything on it is pressed.
  void WaitForContinue() {
    ASSERT_TRUE(RunUntil([] { return IsVisible("PopupWin/Continue"); }));
    Settle();
  }

  void Type(std::string_view field, const std::string& text) {
    // The click gives the field the focus; text queued before it would have nowhere to go.
    Click(field);
    Input::QueueText(text);
    Step();
  }

  // What a kill now would leave: the settings file as it is, read from a copy.
  Progress OnDisk() const {
    const test::TempFolder copy;
    // SQLite in write-ahead mode keeps recent commits in the second file until they are moved to
    // the first, so both are copied. Reading a copy leaves the running game's database alone. The
    // second file may be missing, and is then skipped.
    for (const char* name : {"settings.db", "settings.db-wal"}) {
      if (const auto bytes = ReadFile(dataFolder.Path() / name)) WriteFile(copy.Path() / name, *bytes);
    }
    const SettingsDatabase settings(copy.Path() / "settings.db");
    const auto read = [&](const char* key) {
      const int* value = std::get_if<int>(settings.Find(key));
      // A missing entry, or one that isn't an integer, reads as 0, so {0, 0, 0} also stands for
      // nothing saved yet.
      return value ? *value : 0;
    };
    return {read(Constant::IndexLevelCurrent), read(Constant::CurrencyTotal),
            read(Constant::UnpaidLevelReward)};
  }
};

TEST_F(FlowTest, FollowingTheHandWinsLevelOneAndContinuePaysOnce) {
  Use("PopupHome/Play");
  EXPECT_FALSE(IsShown<PopupUI>());
  const int reward = CurrentLevel().levelReward;
  // Held from before the win, so that the same hand can be checked afterwards, when it must be
  // hidden.
  const Ref<Transform> hand = FindObjectOfType<TutorialController>()->hand;
  FollowTheHand();
  WaitForContinue();
  EXPECT_FALSE(hand->GetObject().IsActiveSelf());
  EXPECT_EQ(TextOf("PopupWin/Amount"), "+" + std::to_string(reward));

  Click("PopupWin/Multiply");  // Without effect outside testing mode.
  EXPECT_EQ(Data::CurrencyTotal(), 0);
  Click("PopupWin/Continue");
  // The second press comes before the screen has closed and must not pay again.
  Click("PopupWin/Continue");
  // Time for the shown total to count up to the stored one.
  RunFor(1.9);
  EXPECT_EQ(Data::CurrencyTotal(), reward);
  EXPECT_EQ(TextOf("PopupUI/Total"), std::to_string(reward));

  Settle();
  EXPECT_FALSE(IsShown<PopupWin>());
  EXPECT_EQ(TextOf("LevelNumber"), "2");
  Use("PopupInGame/Home");
  EXPECT_EQ(TextOf("Markers/Current/Number"), "2");
}

TEST_F(FlowTest, EveryWinFadesInAndCanBeContinued) {
  Data::SetIsTesting(true);
  Use("PopupHome/Play");
  for (int level = 1; level <= 3; ++level) {
    Click("PopupInGame/Win");
    ASSERT_TRUE(RunUntil(IsShown<PopupWin>));
    // Caught in the first frame it is shown, the screen must still be mostly transparent. Checking
    // this for three wins shows that the fade starts afresh and not from the last one's end.
    EXPECT_LT(Control("PopupWin").GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    // Even in testing mode the multiplier is offered after level 1 only.
    EXPECT_EQ(IsVisible("PopupWin/Multiply"), level == 1);
    WaitForContinue();
    Use("PopupWin/Continue");
    RunFor(2);
    ASSERT_EQ(TextOf("LevelNumber"), std::to_string(level + 1));
  }
}

TEST_F(FlowTest, APressJustAfterTheLastClearLeavesTheWinAsItWas) {
  for (const char* control : {"Home", "Replay", "Previous"}) {
    SCOPED_TRACE(control);
    // Each control gets a fresh start, since the win of the round before has changed the level and
    // the coins.
    Settings::DeleteAll();
    Launch();
    Settle();
    double clearedAt = 0;
    // Taken on the unscaled clock, the one used again when the delay is measured.
    Observer::OnTaskComplete += [&] { clearedAt = Time::UnscaledNow(); };
    Use("PopupHome/Play");
    FollowTheHand(0);
    ASSERT_TRUE(RunUntil([&] { return clearedAt > 0; }));
    // Falls between the last clear and the win screen, when the level is already won but its
    // controls can still be pressed.
    RunFor(0.2);
    Click(std::string("PopupInGame/") + control);
    ASSERT_TRUE(RunUntil(IsShown<PopupWin>));
    // The press may neither hurry nor delay the screen: it comes 1.5 seconds after the clear, give
    // or take a frame and a half.
    EXPECT_NEAR(Time::UnscaledNow() - clearedAt, 1.5, 1.5 * frameTime);
    EXPECT_FALSE(IsShown<PopupHome>());
    EXPECT_EQ(Data::CurrentLevel(), 2);
    WaitForContinue();
    Use("PopupWin/Continue");
    EXPECT_EQ(Data::CurrencyTotal(), CurrentLevel().levelReward);
  }
}

// Going to the background is how a phone's game usually ends, and the system may then end it without a word.
TEST_F(FlowTest, FocusLostJustAfterTheLastClearSavesTheWinAndChangesNothingShown) {
  for (const bool regained : {true, false}) {
    SCOPED_TRACE(regained ? "focus regained" : "ended in the background");
    Settings::DeleteAll();
    Launch();
    Settle();
    test::AnalyticsLog analytics;
    // Drops the names logged so far, so that the next call returns only what this round adds.
    analytics.NewNames();
    const Sprite* firstEmoji = PopupController::Instance()->Get<PopupWin>()->imgEmoji->GetSprite();
    double clearedAt = 0;
    Observer::OnTaskComplete += [&] { clearedAt = Time::UnscaledNow(); };
    Use("PopupHome/Play");
    const int reward = CurrentLevel().levelReward;
    FollowTheHand(0);
    ASSERT_TRUE(RunUntil([&] { return clearedAt > 0; }));
    RunFor(0.2);
    Application::SetFocused(false);
    // The win is on disk as soon as the focus goes, before its screen was shown: level 2 reached,
    // no coins yet, and the reward noted as owed.
    EXPECT_EQ(OnDisk(), (Progress{2, 0, reward}));

    if (regained) {
      RunFor(0.4);
      Application::SetFocused(true);
      ASSERT_TRUE(RunUntil(IsShown<PopupWin>));
      // The 0.4 seconds without focus count as part of the 1.5, so coming back doesn't start the
      // delay again.
      EXPECT_NEAR(Time::UnscaledNow() - clearedAt, 1.5, 1.5 * frameTime);
      // Level 1's screen keeps its own face.
      EXPECT_EQ(PopupController::Instance()->Get<PopupWin>()->imgEmoji->GetSprite(), firstEmoji);
      EXPECT_THAT(analytics.NewNames(),
                  testing::AllOf(testing::Contains("level_completed:level_1").Times(1),
                                 testing::Not(testing::Contains("level_completed:level_2"))));
      // Showing the screen must not save the win a second time; that would make it level 3.
      EXPECT_EQ(OnDisk(), (Progress{2, 0, reward}));
      WaitForContinue();
      Use("PopupWin/Continue");
      // Continuing turns the debt into coins in the file as well, so that ending the game here
      // can't lose or repeat the payment.
      EXPECT_EQ(OnDisk(), (Progress{2, reward, 0}));
    }
    // Both ways must come to the same result. After an end in the background this start pays what
    // is owed; after a continued win nothing is owed and the coins stay as they are.
    Launch();
    EXPECT_EQ(OnDisk(), (Progress{2, reward, 0}));
  }
}

TEST_F(FlowTest, AQuitAfterALastClearInTheBackgroundSavesTheWin) {
  Use("PopupHome/Play");
  const int reward = CurrentLevel().levelReward;
  FollowTheHand(0);
  Application::SetFocused(false);  // Before the pin lands.
  ASSERT_TRUE(RunUntil([] { return Game().IsWinPending(); }));
  // The focus was lost before the ropes cleared, so there was no win to save then, and the later
  // clear has written nothing by itself.
  EXPECT_EQ(OnDisk(), (Progress{0, 0, 0}));
  // Shutting down is the last chance to save the pending win, which is still waiting for its
  // screen.
  ShutDown();
  EXPECT_EQ(OnDisk(), (Progress{2, 0, reward}));
}

TEST_F(FlowTest, TheRewardIsMultipliedByTheAreaUnderTheArrow) {
  Data::SetIsTesting(true);
  Use("PopupHome/Play");
  const int reward = CurrentLevel().levelReward;
  Click("PopupInGame/Win");
  // Waits until the arrow lights the third area alone, so that the multiplier of 5 is certain when
  // the button is pressed.
  ASSERT_TRUE(RunUntil([] { return IsVisible("Area3/Light") && !IsVisible("Area2/Light"); }));
  Click("PopupWin/Multiply");
  EXPECT_EQ(Data::CurrencyTotal(), reward * 5);

  const Vector2 stoppedAt = PlaceOf(Control("Arrow"));
  RunFor(1.5);
  // The arrow must stand exactly where it was stopped, so that it keeps pointing at the area that
  // was paid.
  EXPECT_EQ(PlaceOf(Control("Arrow")), stoppedAt);
  // With the reward paid, Continue has to be gone, or the same win could be paid twice.
  EXPECT_FALSE(IsVisible("PopupWin/Continue"));
  RunFor(0.6);
  EXPECT_EQ(State(), GameState::PlayingGame);
}

TEST_F(FlowTest, BeforeAnyAreaIsEnteredTheRewardIsPlainAndTheTotalNeverWraps) {
  PopupWin& win = *PopupController::Instance()->Get<PopupWin>();
  win.SetupMoneyWin(11);
  win.GetRewardAds();
  // No arrow has run yet, so there is no area to read a factor from and the reward counts once.
  EXPECT_EQ(Data::CurrencyTotal(), 11);
  win.SetupMoneyWin(INT_MAX);
  win.GetRewardAds();
  // Adding the largest int to the 11 already there would overflow; the total stays at the largest
  // value instead.
  EXPECT_EQ(Data::CurrencyTotal(), INT_MAX);
}

TEST_F(FlowTest, EachInGameControlRebuildsTheLevelItNames) {
  Data::SetIsTesting(true);
  Use("PopupHome/Play");
  // The steps build on each other. Previous at level 1 stays at 1, and the chosen variant is kept
  // when the level changes.
  const struct {
    const char* control;
    const char* level;
    const char* variant;
  } steps[] = {{"Skip", "2", "Level A"},     {"Replay", "2", "Level A"},   {"LevelB", "2", "Level B"},
               {"Previous", "1", "Level B"}, {"Previous", "1", "Level B"}, {"LevelA", "1", "Level A"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.control);
    const Ref<Level> before = CurrentLevel();
    Use(std::string("PopupInGame/") + step.control);
    // The old level must be gone even where the number stays the same, so a replay is a new level
    // and not the old one put back.
    EXPECT_FALSE(before);
    EXPECT_TRUE(CurrentLevel().IsActiveAndEnabled());
    EXPECT_EQ(TextOf("LevelNumber"), step.level);
    EXPECT_EQ(TextOf("Variant"), step.variant);
  }
}

TEST_F(FlowTest, EveryHomeButtonLeadsHome) {
  const std::vector<std::vector<const char*>> roads = {
      {"PopupHome/Play", "PopupInGame/Home"},
      {"PopupHome/Play", "PopupInGame/Settings", "PopupSettingIngame/Home"},
      {"PopupHome/Settings", "PopupSetting/Home"},
  };
  // A road ends where the next begins, on the home screen, so no new start is needed between them.
  // The exact list of popups shows that nothing was left open on the way.
  for (const auto& road : roads) {
    for (const char* control : road) Use(control);
    std::vector<std::string> shown;
    for (const auto& popup : FindObjectsOfType<Popup>()) shown.push_back(popup->Name());
    EXPECT_THAT(shown, testing::ElementsAre("PopupBackground", "PopupHome", "PopupUI")) << road.back();
    EXPECT_EQ(State(), GameState::PrepareGame);
  }
}

TEST_F(FlowTest, ALostLevelIsReplayedWithItsControlsBackInPlace) {
  Data::SetIsTesting(true);
  Use("PopupHome/Play");
  const Vector2 place = PlaceOf(Control("PopupInGame/Replay"));
  Use("PopupInGame/Lose");
  // Losing slides the controls out below the screen's lower edge, so a replay that didn't bring
  // them back would leave the player without any.
  EXPECT_LT(PlaceOf(Control("PopupInGame/Replay")).y, 0);
  RunFor(1);
  ASSERT_TRUE(IsShown<PopupLose>());
  EXPECT_FALSE(IsShown<PopupInGame>());

  Use("PopupLose/Replay");
  EXPECT_FALSE(IsShown<PopupLose>());
  EXPECT_EQ(TextOf("LevelNumber"), "1");
  EXPECT_EQ(PlaceOf(Control("PopupInGame/Replay")), place);
}

TEST_F(FlowTest, TheMovesBoxAndTimerFollowTheLevel) {
  Use("PopupHome/Play");
  // The events are sent by hand, so the screen is tested apart from the level. Zero moves stands
  // for no limit and hides the box, while a count below zero is shown as it is.
  Observer::InvokeLevelMoves(0);
  EXPECT_FALSE(IsVisible("PopupInGame/Moves"));
  Observer::InvokeLevelMoves(4);
  Observer::InvokeUpdateMoves(-1);
  EXPECT_EQ(TextOf("MovesLeft"), "-1");
  Observer::InvokeLevelTimerTick("00:59");
  EXPECT_EQ(TextOf("PopupInGame/Timer"), "00:59");
}

TEST_F(FlowTest, AScreenOverAnotherBlocksWhatIsBeneathUntilItIsClosed) {
  Data::SetIsTesting(true);
  Step();
  for (const char* opener : {"Settings", "Daily", "Shop", "Test", "Version"}) {
    Use(std::string("PopupHome/") + opener);
    // Aims at the Play button, 85 to the side of its middle. If the tap got through, a level would
    // start and the state would change.
    Tap({PlaceOf(Control("PopupHome/Play")).x - 85, PlaceOf(Control("PopupHome/Play")).y});
    ASSERT_EQ(State(), GameState::PrepareGame) << opener;
    Use("Close");
  }

  Use("PopupHome/Play");
  Use("PopupInGame/Settings");
  // The drag that would win the level is made beneath the open settings. It must do nothing; the
  // same drag after Resume then wins, which shows that the screen had blocked it.
  FollowTheHand();
  Use("PopupSettingIngame/Resume");
  EXPECT_EQ(State(), GameState::PlayingGame);
  FollowTheHand();
  EXPECT_TRUE(RunUntil(IsShown<PopupWin>));
}

TEST_F(FlowTest, NoTestingAidIsEverDrawnOutsideTestingMode) {
  int framesWithAids = 0;
  // Looks once in every drawn frame, so an aid that flashes up for a single frame is counted too.
  FrameLoop::AddStep(Phase::Draw, "Look for aids",
                     [&] { framesWithAids += FindObjectOfType<GoDebug>() != nullptr; });
  for (const char* control : {"PopupHome/Daily", "Close", "PopupHome/Play"}) Use(control);
  FollowTheHand();
  WaitForContinue();
  EXPECT_EQ(framesWithAids, 0);

  Data::SetIsTesting(true);
  Step();
  // The count must rise once testing mode is on; otherwise the zero above could mean that the
  // search finds nothing at all.
  EXPECT_EQ(framesWithAids, 1);
  // The draw step refers to the local counter, so the game has to stop before this function
  // returns.
  ShutDown();
}

TEST_F(FlowTest, TheDebugScreenSetsLevelCoinsAndTestingMode) {
  Use("PopupHome/Version");
  Click("PopupDebug/Testing");
  // Testing mode takes effect at the press, without waiting for Accept.
  EXPECT_TRUE(IsVisible("PopupHome/Shop"));
  Use("PopupDebug/Fps");
  EXPECT_EQ(TextOf("Rate"), "60 FPS");

  Type("SetLevel/Field", "3");
  // Eleven nines and a letter must end as 999999999: the letter is dropped and the amount is held
  // to nine digits, which fit in an int.
  Type("SetCoins/Field", "99999999999x");
  Click("PopupDebug/Accept");
  EXPECT_FALSE(IsShown<PopupDebug>());
  EXPECT_EQ(TextOf("LevelNumber"), "3");
  // The shown total counts up to its new value, so it is waited for.
  EXPECT_TRUE(RunUntil([] { return TextOf("PopupUI/Total") == "999999999"; }));
}

TEST_F(FlowTest, OddDebugInputIsSurvived) {
  const struct {
    const char* typed;
    // Nothing typed leaves level 1, a number below one or a word gives 1, and a huge level is
    // taken as it is. The rounds share one run, so the -5 also has to bring the level down from
    // 999999999.
    int level;
  } cases[] = {{"", 1}, {"999999999", 999999999}, {"-5", 1}, {"abc", 1}, {"0", 1}};
  for (const auto& [typed, level] : cases) {
    Use("PopupHome/Version");
    Type("SetLevel/Field", typed);
    Use("PopupDebug/Accept");
    EXPECT_EQ(Data::CurrentLevel(), level) << typed;
    // Accepting may have started a level; the next round needs the home screen, where the Version
    // button is.
    if (IsShown<PopupInGame>()) Use("PopupInGame/Home");
  }

  Use("PopupHome/Version");
  // A lone minus sign is no number. The error must be reported once and leave the screen open, so
  // that the input can be corrected.
  Type("SetCoins/Field", "-");
  Use("PopupDebug/Accept");
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  EXPECT_TRUE(IsShown<PopupDebug>());
}

TEST_F(FlowTest, InEveryWindowControlsAreLargeEnoughInViewAndClearOfTheBanner) {
  Data::SetIsTesting(true);
  for (const Vector2Int size : {Vector2Int(540, 960), {720, 960}, {405, 945}, {1280, 720}}) {
    // The size is read when the game starts, so it is set before each launch.
    options.width = size.x;
    options.height = size.y;
    Launch();
    // Opens every popup at once, inactive ones included, so that the controls are all laid out and
    // can be measured together.
    for (const auto& popup : PopupController::Instance()->GetComponentsInChildren<Popup>(true)) popup->Show();
    RunFor(2);

    for (const auto& control : PopupController::Instance()->GetComponentsInChildren<Selectable>()) {
      // A control may have a child that widens its touch area beyond what is drawn; the size that
      // counts is then the child's.
      const Ref<SceneObject> reach = control->GetObject().FindDescendant("Reach");
      const auto corners =
          (reach ? *reach : control->GetObject()).GetComponent<RectTransform>()->WorldCorners();
      const Camera* camera = control->GetComponentInParent<Canvas>()->ViewCamera();
      // Corners 0 and 2 are opposite ones, lower left and upper right, and so give the whole
      // rectangle in screen pixels.
      const Vector2 low = UiWorldToScreenPoint(camera, corners[0]);
      const Vector2 high = UiWorldToScreenPoint(camera, corners[2]);
      SCOPED_TRACE(testing::Message() << control->Name() << " at " << size.x << "x" << size.y);
      // An eighth of the width, or of three quarters of the height where that is less, so a wide
      // window doesn't ask for giant buttons: 540x960 gives 67.5, and 1280x720 gives 540 / 8 =
      // 67.5 as well.
      const float leastSide = std::min<float>(size.x, size.y * 0.75f) / 8;
      EXPECT_GE(std::min(high.x - low.x, high.y - low.y), leastSide - 0.5f);
      EXPECT_TRUE(low.x >= -1 && high.x <= size.x + 1 && high.y <= size.y + 1);
      // The lowest 7 percent of the height is kept for the banner, 67.2 pixels of 960; half a
      // pixel is allowed for rounding.
      EXPECT_GE(low.y, size.y * 0.07f - 0.5f);
    }
  }
}

}  // namespace
}  // namespace game
