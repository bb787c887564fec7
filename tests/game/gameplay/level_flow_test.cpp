/*
 * Checks how levels follow one another and how saved progress survives a restart, including saved
 * values that make no sense. The board tests play or load a level and then look at the popups, the
 * current level and the errors logged. The settings tests write a value, start the game again with
 * Launch and compare what Data reports with what was stored. Writing through Settings instead of
 * Data gets round the clamping in Data's setters, which is how the bad values come to be stored.
 * Warnings are taken from the log after a launch, so that the next round counts its own only.
 */
#include <gmock/gmock.h>

#include "game/gameplay/config_controller.h"
#include "game/gameplay/constant.h"
#include "game/gameplay/observer.h"
#include "game/screens/bonus_arrow.h"
#include "game/screens/popup_controller.h"
#include "game/screens/popup_in_game.h"
#include "game/screens/popup_win.h"
#include "platform/core/format.h"
#include "platform/storage/settings_store.h"
#include "tests/game/gameplay/board_test.h"
#include "tests/support/stored_setting.h"

using namespace game;
using namespace platform;

namespace {

using LevelFlow = test::BoardTest;

TEST(LevelRule, LoopsOverTheLaterLevels) {
  GameConfig config;
  config.maxLevel = 100;
  config.startLoopLevel = 20;
  // Past level 100 the templates 20 to 100 repeat, a loop of 81: 101 gives 20, 150 gives 20 + 49 =
  // 69, and 182 = 101 + 81 is back at 20.
  const std::pair<int, int> cases[] = {{1, 1}, {100, 100}, {101, 20}, {150, 69}, {182, 20}};
  for (const auto& [level, expected] : cases)
    EXPECT_EQ(LevelController::TemplateNumber(level, config), expected);
  // A start beyond the last level leaves a loop of 100 - 101 + 1 = 0 levels, so there is no
  // template to name and the call must throw.
  config.startLoopLevel = 101;
  EXPECT_THROW(LevelController::TemplateNumber(200, config), InvalidOperationError);
}

TEST_F(LevelFlow, ALateClearLeavesTheWinScreenUp) {
  Play(Cross());
  // The win is under way before the ropes are freed by hand, so their clearing comes on top of a
  // win already declared.
  Game().OnWinGame(0.6f);
  player.Press(Hole(0, 2));
  player.DragTo(Hole(1, -2));
  player.Release();
  player.Wait(3);
  EXPECT_EQ(Cleared(), 2);
  EXPECT_TRUE(PopupController::Instance()->Get<PopupWin>()->IsActiveAndEnabled());
  // Both ropes did clear, yet the level went up by one step only; a second win would have counted
  // it up again.
  EXPECT_EQ(Data::CurrentLevel(), 2);
}

TEST_F(LevelFlow, AMissingTemplateIsAClearErrorAndLeavesAWayOut) {
  // An override with no content makes the file count as absent.
  Resources::OverrideFile("Levels/Level 2.json", std::nullopt);
  Game().NextLevel();
  player.Wait(2);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Levels/Level 2")));
  // The in-game screen has to be up even without a level, because its controls are the player's
  // way out. The level number still moves on to 2.
  EXPECT_TRUE(PopupController::Instance()->Get<PopupInGame>()->IsActiveAndEnabled());
  EXPECT_EQ(Data::CurrentLevel(), 2);
}

TEST_F(LevelFlow, ASavedShapeLoadsAsItWasEvenAtTheLargestSize) {
  Play(Cross());
  const std::string saved = CurrentLevel().GetComponent<LevelShapeHandler>()->SaveLevel();
  // Spaces after the JSON value don't change its meaning, so the padding brings the file to
  // exactly the largest size allowed and shows that the limit itself is still accepted.
  Resources::OverrideFile(kShapeFile,
                          saved + std::string(LevelShapeHandler::kLargestFile - saved.size(), ' '));
  Game().PlayCurrentLevel();
  const Ref<LevelShapeHandler> handler = CurrentLevel().GetComponent<LevelShapeHandler>();
  handler->LoadLevel();
  // Comparing the saved texts checks the whole round trip: a number that lost precision on the way
  // in or out would change the text.
  EXPECT_EQ(handler->SaveLevel(), saved);
}

TEST_F(LevelFlow, TheTimerCountsDownOnlyOnceStarted) {
  std::string shown;
  bool completed = false;
  Observer::OnLevelTimerTick += [&](const std::string& time) { shown = time; };
  LevelTimer& timer = Add<LevelTimer>();
  timer.timerComplete = [&] { completed = true; };
  RunFor(2);
  // Two seconds have gone by and the full time is still shown, so the timer announces its time
  // without counting until it is started.
  EXPECT_EQ(shown, "03:30");
  timer.SetTime(1, true);
  // A little more than the one second set, so that the end is surely passed; the text must stop at
  // zero and not go below it.
  RunFor(1.1);
  EXPECT_EQ(shown, "00:00");
  EXPECT_TRUE(completed);
}

using SavedSettings = test::GameTest;

TEST_F(SavedSettings, AreClampedAndOutliveTheRun) {
  Data::SetCurrencyTotal(10);
  int announced = 0;
  Observer::MoneyChanged += [&](int change) { announced = change; };
  Data::SetCurrencyTotal(-5);
  // The change announced is the one asked for, -5 - 10 = -15, although the total stops at 0 and so
  // falls by only 10.
  EXPECT_EQ(announced, -15);
  EXPECT_EQ(Data::CurrencyTotal(), 0);
  Data::SetCurrentLevel(-3);
  Data::SetBgSoundState(false);
  // After a new start the values can only come from the store, not from what the last run held in
  // memory.
  Launch();
  EXPECT_EQ(Data::CurrentLevel(), 1);
  EXPECT_FALSE(Data::BgSoundState());
  EXPECT_TRUE(ConfigController::ItemConfig->GetItemData("PlayerSkin_0")->IsUnlocked());
}

TEST_F(SavedSettings, AStoredLevelBelowOneIsPlayedAsLevelOneWithAWarning) {
  for (const int stored : {0, -5, INT_MIN}) {
    // Stored directly, since Data::SetCurrentLevel would have raised the value to 1.
    Settings::SetInt(Constant::IndexLevelCurrent, stored);
    Launch();
    Game().StartGame();
    Step();
    EXPECT_EQ(Data::CurrentLevel(), 1);
    EXPECT_EQ(CurrentLevel().Name(), "Level 1");
    // Exactly one warning per start, quoting the value as stored. The comma after it keeps a
    // longer number from matching, such as -50 for -5.
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                testing::ElementsAre(
                    testing::HasSubstr("INDEX_LEVEL_CURRENT holds " + std::to_string(stored) + ",")));
  }
}

TEST_F(SavedSettings, AnOwedRewardIsPaidAtTheStartOnlyIfAWinScreenCouldHaveShownIt) {
  // The richest level's reward, times the best area under the win screen's arrow.
  int richest = 0;
  for (int level = 1; level <= GameManager::GetGameConfig()->maxLevel; ++level) {
    const Ref<Level> original = Resources::Load<Level>(Format("Levels/Level {0}", level));
    richest = std::max(richest, original->levelReward);
    // Released at once, so that the loop doesn't keep every level loaded just to read one number
    // from it.
    Resources::Unload(&original->GetObject());
  }
  int best = 0;
  // The flag takes in inactive children too, which is needed because the win screen isn't open
  // here.
  for (const Ref<AreaItem>& area :
       PopupController::Instance()->Get<PopupWin>()->GetComponentsInChildren<AreaItem>(true)) {
    best = std::max(best, area->MultiBonus());
  }
  const int largest = richest * best;
  const struct {
    int stored, paid;
  } cases[] = {{INT_MAX, 0}, {largest + 1, 0}, {largest, largest}, {30, 30}, {0, 0}, {-1, 0}, {INT_MIN, 0}};
  for (const auto& [stored, paid] : cases) {
    SCOPED_TRACE(stored);
    Settings::SetInt(Constant::CurrencyTotal, 100);
    Settings::SetInt(Constant::UnpaidLevelReward, stored);
    Launch();
    EXPECT_EQ(Data::CurrencyTotal(), 100 + paid);
    // The debt is cleared whether or not it was paid, so a further start can't pay it. The default
    // of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(Settings::GetInt(Constant::UnpaidLevelReward, -1), 0);
    const auto warned =
        testing::ElementsAre(testing::HasSubstr("UNPAID_LEVEL_REWARD holds " + std::to_string(stored)));
    // This also covers a stored 0, where nothing is paid and nothing is wrong, so no warning is
    // due.
    if (paid == stored) {
      EXPECT_THAT(TakeLog(LogLevel::Warning), testing::IsEmpty());
    } else {
      EXPECT_THAT(TakeLog(LogLevel::Warning), warned);
    }
  }
}

TEST_F(SavedSettings, AnOwedRewardOfAnotherKindIsWarnedOfAsStoredAndCleared) {
  const struct {
    // The first is written as an SQL literal, the second is how the warning shows it. The text
    // '12' must not pass as a number, NULL is how SQLite stores a NaN, and 1099511627776 is 2 to
    // the 40th, too large for an int.
    const char *stored, *shown;
  } cases[] = {{"'abc'", R"("abc")"}, {"'12'", R"("12")"},          {"1.5", "1.5"},
               {"NULL", "NaN"},       {"x'00ff'", R"("\x00\xFF")"}, {"1099511627776", "1099511627776"}};
  for (const auto& [stored, shown] : cases) {
    SCOPED_TRACE(stored);
    Settings::SetInt(Constant::CurrencyTotal, 100);
    // The game is shut down first, so that the database file is changed from outside while no run
    // has it open.
    ShutDown();
    test::StoreSetting(dataFolder.Path() / "settings.db", Constant::UnpaidLevelReward, stored);
    Launch();
    EXPECT_EQ(Data::CurrencyTotal(), 100);
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                testing::ElementsAre(testing::HasSubstr(std::string("UNPAID_LEVEL_REWARD holds ") + shown +
                                                        ", which no win pays; it is cleared unpaid")));
    // The second start shows that the odd value was really replaced in the store: it reads as an
    // integer 0 and raises no further warning.
    Launch();
    EXPECT_EQ(Settings::GetInt(Constant::UnpaidLevelReward, -1), 0);
    EXPECT_EQ(Data::CurrencyTotal(), 100);
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::IsEmpty());
  }
}

TEST_F(SavedSettings, AValueOfTheWrongKindIsWarnedOfOnceAndReadAsTheDefault) {
  Settings::SetString(Constant::CurrencyTotal, "lots");
  Settings::SetFloat(Constant::BackgroundSoundState, 0.5f);
  Settings::SetInt(Constant::PlayerName, 7);
  Launch();
  EXPECT_EQ(Data::CurrencyTotal(), 0);
  EXPECT_TRUE(Data::BgSoundState());
  EXPECT_EQ(Data::PlayerName(), "");
  // One warning for each setting, although they are read at the start and again just above. Their
  // order is left open, as it depends only on which setting is read first.
  EXPECT_THAT(
      TakeLog(LogLevel::Warning),
      testing::UnorderedElementsAre(
          testing::HasSubstr("CURRENCY_TOTAL holds a text, \"lots\", not an integer; its default, 0,"),
          testing::HasSubstr("BACKGROUND_SOUND_STATE holds a float, 0.5, not an integer; its default, 1,"),
          testing::HasSubstr("PLAYER_NAME holds an integer, 7, not a text; its default, \"\",")));
}

TEST_F(SavedSettings, AClaimCountsForADayEitherWayAndAnUnreadableOneNotAtAll) {
  EXPECT_FALSE(Data::IsClaimedTodayDailyReward());
  // A claim counts if it lies less than a day from now, before or after. One from the future can
  // arise when the device's clock is set back, and must not open a second claim.
  for (const auto& [days, claimed] : {std::pair(-1.01, false), {-0.99, true}, {0.95, true}}) {
    Data::SetLastDailyRewardClaimed(DateTime::Now().AddDays(days));
    EXPECT_EQ(Data::IsClaimedTodayDailyReward(), claimed) << days;
  }
  Data::SetString("LAST_DAILY_REWARD_CLAIM", "the other day");
  EXPECT_FALSE(Data::IsClaimedTodayDailyReward());
}

TEST_F(SavedSettings, ADuplicateSingletonDestroysItself) {
  const Ref<ConfigController> first = ConfigController::Instance();
  const Ref<SceneObject> duplicate = Instantiate(*Resources::Load<SceneObject>("Templates/ConfigController"));
  Step();
  // A reference turns false once its object is destroyed. The step lets the copy wake, find the
  // first one in place and go.
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(ConfigController::Instance(), first);
}

}  // namespace
