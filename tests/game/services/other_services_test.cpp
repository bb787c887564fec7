// The components that the shipped scenes leave out or never ask.
#include "game/gameplay/observer.h"
#include "game/services/ads_controller.h"
#include "game/services/analytics_manager.h"
#include "game/services/editor_ad_network.h"
#include "game/services/ga_manager.h"
#include "game/services/gdpr_helper.h"
#include "game/services/max_ads.h"
#include "game/services/user_info.h"
#include "platform/core/operating_system.h"
#include "platform/storage/settings_store.h"
#include "tests/game/services/services_test.h"

namespace game {
namespace {

using namespace platform;
using testing::ElementsAre;

using Services = ServicesTest;

TEST_F(Services, TheStandaloneWrapperCallsBackOnRevenueAndKeepsAnUnearnedRewardsCallback) {
  MaxAds& ads = Add<MaxAds>();
  // Asked before the SDK has started, so nothing can be shown. This call accounts for the first
  // three log lines below.
  ads.ShowInterstitial();
  RunFor(1);
  ads.ShowInterstitial([this] { ++callbacks; });
  RunFor(0.1);
  // The callback has already run while the ad is still open, so it does not wait for the close.
  EXPECT_EQ(callbacks, 1);
  CloseAd();
  EXPECT_THAT(
      TakeLog(LogLevel::Message),
      ElementsAre("ShowInterstitial CanShow: True", "IsInterstitialReady: False", "Interstitial Not Ready",
                  "MAX SDK Initialized", "Interstitial loaded", "Rewarded ad loaded", "Banner ad loaded",
                  "ShowInterstitial CanShow: True", "IsInterstitialReady: True", "ShowInterstitial",
                  "Interstitial revenue paid", "Interstitial dismissed", "Interstitial loaded"));

  sdk::Ads::Script(sdk::AdFormat::Rewarded).rewards = false;
  // Closed without a reward, this ad leaves its callback waiting. The next one is requested
  // without a callback, and when it pays the waiting one runs, taking the count from 1 to 2.
  ads.ShowRewardedAd([this] { ++callbacks; });
  CloseAd();
  EXPECT_EQ(callbacks, 1);
  sdk::Ads::Script(sdk::AdFormat::Rewarded).rewards = true;
  ads.ShowRewardedAd();
  CloseAd();
  EXPECT_EQ(callbacks, 2);
}

TEST_F(Services, TheEditorNetworkPaysItsRewardInGameTimeAndReloads) {
  EditorAdNetwork& network = Add<EditorAdNetwork>();
  network.Initialize();
  RunFor(1.1);
  ASSERT_TRUE(network.IsRewardedAdLoaded());
  // Adding the bool counts a call only when the reward was earned.
  network.ShowRewardedAd("shop", [this](bool earned) { callbacks += earned; });
  // At scale 0 a whole second of frames adds no game time, so the reward stays pending. Once the
  // scale is back, 0.4 seconds are enough.
  Time::SetScale(0);
  RunFor(1);
  EXPECT_EQ(callbacks, 0);
  Time::SetScale(1);
  RunFor(0.4);
  EXPECT_EQ(callbacks, 1);
  // The ad is used up by being shown, and its successor is ready only after a further load.
  EXPECT_FALSE(network.IsRewardedAdLoaded());
  RunFor(1);
  EXPECT_TRUE(network.IsRewardedAdLoaded());
}

TEST_F(Services, TheLevelCounterCountsWinsAndLosses) {
  AdsController& counter = Add<AdsController>();
  Step();
  Data::SetCurrentLevel(6);
  // With no time required between ads, the count of finished levels is left to decide. Of the two
  // requests below exactly one calls back, so the other found an ad due.
  Data::SetTimeWinBetweenTwoInterstitial(0);
  Observer::InvokeLevelWin(nullptr);
  counter.ShowInterstitial([this] { ++callbacks; });
  Observer::InvokeLevelFail(nullptr);
  counter.ShowInterstitial([this] { ++callbacks; });
  EXPECT_EQ(callbacks, 1) << "It calls back only when no ad is due.";
  Data::SetTimeWinBetweenTwoInterstitial(1);
  // Two seconds are more than the one now required, so a refusal means that they were not counted.
  RunFor(2);
  EXPECT_FALSE(counter.IsEnableToShowInter()) << "No level was being played.";
}

TEST_F(Services, WhereTrackingNeedsPermissionAnalyticsWaitsForTheAnswer) {
  // Set before the components are added, so that they start up as they would on iOS.
  PretendSystem(OperatingSystem::Ios);
  Add<AnalyticsManager>();
  Add<GAManager>();
  // Logged before the first Step, while the answer is still open. The event is dropped rather than
  // held back, as only the later one arrives.
  AnalyticsManager::LogTutorialShownEvent();
  Step();
  AnalyticsManager::LogTutorialCompleteEvent(3);
  EXPECT_THAT(analytics.NewNames(), ElementsAre("tutorial_complete:moves_3"));
}

TEST_F(Services, DaysCountFromTheFirstLaunchOnly) {
  UserInfo::SetGameLaunched(false);
  // The clock moves 2.9 days between the two calls and the result is 2. Whole days are counted,
  // and the second call leaves the first date in place.
  clock.Advance(TimeSpan::FromDays(2.9));
  UserInfo::SetGameLaunched(true);
  EXPECT_EQ(UserInfo::DaysSinceFirstLaunch(), 2);
  // A stored date that cannot be read, whether words or a number, counts as 0 days instead of
  // raising an error.
  for (const char* unreadable : {"last week", "4611686018427387903"}) {
    Settings::SetString("FirstLaunchDatePrefKey", unreadable);
    EXPECT_EQ(UserInfo::DaysSinceFirstLaunch(), 0);
  }
}

TEST_F(Services, AConsentAnswerIsKeptClosesThePanelAndResumesTheGame) {
  using Vandrel::Monetization::GDPRHelper;
  GDPRHelper& panel = Add<GDPRHelper>();
  EXPECT_FALSE(GDPRHelper::CheckStatusGDPR());
  Time::SetScale(0);
  // Closing the panel is an answer too: it stores 1, where accepting gives 0. It also sets the
  // time scale back to 1, without which the game would stay paused.
  panel.OnButtonClosePressed();
  EXPECT_EQ(Settings::GetInt("gdpr_npa_key"), 1);
  EXPECT_FALSE(panel.GetObject().IsActiveSelf());
  EXPECT_EQ(Time::Scale(), 1);

  panel.OnButtonAcceptPressed();
  // The answer has to survive the start of the game, and it lasts until ClearStatusGDPR removes
  // it.
  Boot();
  EXPECT_EQ(GDPRHelper::GetValueGDPR(), 0);
  GDPRHelper::ClearStatusGDPR();
  EXPECT_FALSE(GDPRHelper::CheckStatusGDPR());
}

}  // namespace
}  // namespace game
