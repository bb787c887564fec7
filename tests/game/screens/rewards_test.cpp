/*
 * Claims daily rewards through the popup's own controls and follows the coin counter's number from
 * frame to frame. The reward tests share a wall clock that they advance by hand, so a day can pass
 * without running frames for it. The counter tests change the saved total, let frames run and
 * check that the shown number reaches that total without passing it.
 */
#include "game/gameplay/config_controller.h"
#include "game/gameplay/observer.h"
#include "game/screens/money_handler.h"
#include "tests/game/screens/screens_test.h"

namespace game {
namespace {

using namespace platform;

class DailyRewardTest : public ScreensTest {
 protected:
  ManualWallClock clock{DateTime(2024, 3, 9, 12), TimeSpan()};
};

TEST_F(DailyRewardTest, TwentyEightDaysPayTheFirstTableAndThenTheSecondRepeats) {
  // With frames of 0.1 seconds a Settle takes about seven steps, which keeps 57 claims short.
  frameTime = 0.1;
  const DailyRewardConfig& config = *ConfigController::DailyRewardConfig;
  // Claims 0 to 27 pay from the first table, 28 to 55 from the looping one, and 56 shows the loop
  // starting over. Cards repeat each week while captions count on: claim 37 is day 9, card "Day3",
  // caption "Day 10".
  for (int claim = 0; claim < 28 * 2 + 1; ++claim) {
    SCOPED_TRACE(claim);
    const int day = claim % 28;
    const std::string card = "Day" + std::to_string(day % 7 + 1);
    Use("PopupHome/Daily");
    EXPECT_EQ(TextOf(card + "/Caption"), "Day " + std::to_string(day + 1));
    EXPECT_TRUE(IsVisible(card + "/Ready"));

    const int before = Data::CurrencyTotal();
    // Click rather than Use, so that the checks below do not wait for a fade.
    Click("PopupDailyReward/Claim");
    ASSERT_EQ(Data::CurrencyTotal() - before,
              At(claim < 28 ? config.dailyRewardData : config.dailyRewardDataLoop, day).value);
    EXPECT_TRUE(IsVisible(card + "/Tick"));
    EXPECT_FALSE(IsVisible("PopupDailyReward/Claim"));
    Use("Close");
    clock.Advance(TimeSpan::FromHours(claim == 3 ? 240 : 24));  // Missed days cost nothing.
  }
}

TEST_F(DailyRewardTest, TheNextClaimNeedsAFullDayOrTheTestingAid) {
  int raised = 0;
  Observer::ClaimReward += [&] { ++raised; };
  Use("PopupHome/Daily");
  Use("ClaimFiveTimes");
  EXPECT_EQ(Data::CurrencyTotal(), 0);
  Use("PopupDailyReward/Claim");
  EXPECT_EQ(raised, 2);

  Use("Close");
  // One hour short of a full day, so the claim stays hidden even with testing on. NextDay then
  // opens day 2 although the clock has not moved.
  clock.Advance(TimeSpan::FromHours(23));
  Data::SetIsTesting(true);
  Use("PopupHome/Daily");
  EXPECT_FALSE(IsVisible("PopupDailyReward/Claim"));
  Use("NextDay");
  EXPECT_TRUE(IsVisible("Day2/Ready"));
  EXPECT_TRUE(IsVisible("PopupDailyReward/Claim"));
}

class CoinCounterTest : public ScreensTest {
 protected:
  static MoneyHandler& Counter() { return *FindObjectOfType<MoneyHandler>(true); }
  static int Shown() { return std::stoi(Counter().currencyAmountText->GetText()); }

  // Each different number shown over the next few seconds.
  std::vector<int> Watch() {
    // The number already showing goes in first, so the list is never empty and a change made in
    // one jump gives two entries.
    std::vector<int> numbers{Shown()};
    for (int frame = 0; frame < 60 * 6; ++frame) {
      Step();
      if (Shown() != numbers.back()) numbers.push_back(Shown());
    }
    return numbers;
  }
};

TEST_F(CoinCounterTest, AGainFliesOneCoinForEachUnitUpToALimit) {
  Counter().delay = 0;
  const auto flying = [] { return Counter().GetComponentsInChildren<RectTransform>().size(); };
  // Whatever later exceeds this count is a coin in flight.
  const std::size_t atRest = flying();
  for (const int gain : {0, 11, 2'000'000'000}) {
    const int before = Shown();
    AddCoins(gain);
    EXPECT_EQ(flying() - atRest, std::size_t(std::min(gain, MoneyHandler::kMostCoins)));
    Step(5);
    // The number waits for the coins: five frames after the gain it is still the old one.
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Watch().back(), before + gain);
    EXPECT_EQ(flying(), atRest);
  }
}

TEST_F(CoinCounterTest, ALossEndsOnTheSavedTotal) {
  // The saved value can differ from the one asked for, as -500 is stored as 0. The step settings 0
  // and INT_MAX are extremes that must still end on the total, and 97 is a loss of 3, smaller than
  // its 10 steps.
  const struct {
    int steps;
    int total;
    int saved;
  } cases[] = {{10, 75, 75}, {0, 60, 60}, {10, 97, 97}, {INT_MAX, 1, 1}, {10, -500, 0}};
  for (const auto& [steps, total, saved] : cases) {
    Data::SetCurrencyTotal(100);
    // Lets the counter reach 100 first. Otherwise the next list would start at the previous case's
    // value, for example 75, and rise.
    Watch();
    Counter().SetNumberCoin(steps);
    Data::SetCurrencyTotal(total);
    const auto numbers = Watch();
    EXPECT_TRUE(std::ranges::is_sorted(numbers, std::greater()));
    EXPECT_EQ(numbers.back(), saved);
    if (total == 75) {
      EXPECT_GT(numbers.size(), 4u) << "it counts down rather than jumping";
    }
  }
}

TEST_F(CoinCounterTest, OverlappingGainsAndAReshownBarNeverOvershoot) {
  for (const bool reshow : {false, true}) {
    AddCoins(5);
    Step(2);
    AddCoins(60);
    RunFor(1);
    // Runs the game's setup again between the gains, and the numbers must still only rise, up to
    // the saved total.
    if (reshow) GameManager::Instance()->Init();
    AddCoins(3);
    const auto numbers = Watch();
    EXPECT_TRUE(std::ranges::is_sorted(numbers));
    EXPECT_EQ(numbers.back(), Data::CurrencyTotal());
  }
}

}  // namespace
}  // namespace game
