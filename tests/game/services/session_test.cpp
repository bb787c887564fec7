/*
 * Plays the game through its buttons and the player's moves and checks the analytics events and
 * the pacing of interstitials. Each read of the analytics returns what came since the one before,
 * so a check covers just the steps above it and also clears the way for the next. The wall clock
 * is advanced by hand, while RunFor drives the frames.
 */
#include <gmock/gmock.h>

#include "game/services/ads_controller.h"
#include "game/services/remote_config.h"
#include "platform/core/date_time.h"
#include "tests/game/game_test.h"
#include "tests/support/analytics_log.h"

namespace game {
namespace {

using namespace platform;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Session : public test::GameTest {
 protected:
  void StartLevel() {
    RunFor(1);
    Click("Play");
    RunFor(1);
  }

  void SolveLevelOne() { player.Move({-1, 0, -1}, {1, 0, -1}, 4); }

  ManualWallClock clock{DateTime(2024, 3, 9, 12)};
  test::AnalyticsLog analytics;
};

TEST_F(Session, ItsEventsComeInOrder) {
  StartLevel();
  EXPECT_THAT(analytics.NewNames(),
              ElementsAre("first_session", "session_start", "ads_banner_tried:MaxAdNetwork",
                          "ads_banner_success:MaxAdNetwork", "ads_banner_shown:MaxAdNetwork", "impression",
                          "ad_impression"));

  SolveLevelOne();
  const std::vector<Json> level = analytics.NewEvents();
  // Stops the test here on a wrong count, since the lines below index up to level[3].
  ASSERT_EQ(level.size(), 4u);
  EXPECT_EQ(level[0]["name"].AsText(), "level_started:level_1");
  EXPECT_THAT(level[1].Dump(),
              testing::EndsWith(R"("status":"Start","progression":["Levels","level_"],"score":1})"));
  EXPECT_EQ(level[2]["name"].AsText(), "level_completed:level_1");
  EXPECT_THAT(level[3].Dump(), testing::EndsWith(R"("status":"Complete","progression":["level_1"]})"));

  // The level just won now satisfies the start level, and the 30 seconds cover the default delay
  // between interstitials.
  RemoteConfig::adStartLevel = 1;
  clock.Advance(TimeSpan::FromSeconds(30));
  Click("Continue");
  RunFor(3);
  Click("CloseAd");
  EXPECT_THAT(analytics.NewNames(),
              ElementsAre("ads_inter_tried:MaxAdNetwork", "ads_inter_success:MaxAdNetwork",
                          "ads_interstitial_shown:int_level_complete_continue:MaxAdNetwork", "ad",
                          "impression", "ad_impression"));
  EXPECT_EQ(Game().gameState, GameState::PlayingGame);

  // Stored settings survive the new launch, so a session starts again but not a first one.
  Launch();
  EXPECT_THAT(analytics.NewNames(),
              AllOf(Contains("session_start").Times(1), Not(Contains("first_session"))));
}

TEST_F(Session, AnInterstitialShieldsTheBoard) {
  StartLevel();
  RemoteConfig::adStartLevel = 0;
  clock.Advance(TimeSpan::FromSeconds(30));
  Click("Replay");
  RunFor(1);
  EXPECT_THAT(analytics.NewNames(), Contains("ads_interstitial_shown:int_level_reload:MaxAdNetwork"));
  // The same move that wins the level below must do nothing while the ad is open. The check above
  // has already emptied the log.
  SolveLevelOne();
  EXPECT_THAT(analytics.NewNames(), IsEmpty());
  Click("CloseAd");
  SolveLevelOne();
  EXPECT_EQ(Data::CurrentLevel(), 2);
}

TEST_F(Session, OnlyTimeInALevelCountsTowardTheLevelPacing) {
  Data::SetLevelTurnOnInterstitial(0);
  Data::SetCounterNumbBetweenTwoInterstitial(0);
  Data::SetTimeWinBetweenTwoInterstitial(2);
  // Three seconds pass before Play is clicked, which would exceed the limit of 2 if they counted.
  // StartLevel then spends 1 second in the level, too little, and 1.2 more make 2.2.
  RunFor(2);
  StartLevel();
  EXPECT_FALSE(AdsController::Instance()->IsEnableToShowInter());
  RunFor(1.2);
  EXPECT_TRUE(AdsController::Instance()->IsEnableToShowInter());
}

}  // namespace
}  // namespace game
