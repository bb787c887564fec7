/*
 * Sends ad requests through the game's facade to a scripted ad SDK and checks which are let
 * through, what analytics hears and when callbacks run. An interstitial must first pass a gate of
 * network, memory, delay and level, which OpenTheGate satisfies. After that the script decides
 * whether an ad fills, displays, pays or rewards. Reading the analytics events also uses them up,
 * so each check sees only what came since the last read.
 */
#include "game/services/max_ad_network.h"
#include "game/services/user_info.h"
#include "platform/net/reachability.h"
#include "platform/scene/time.h"
#include "tests/game/services/services_test.h"

namespace game {
namespace {

using namespace platform;
using namespace platform::sdk;
using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

class AdFacade : public ServicesTest {
 protected:
  // The least that lets an interstitial through.
  void OpenTheGate() {
    StartServices();
    // The values sit just on the passing side: level 3, 1500 megabytes or 29 seconds would be
    // refused.
    Data::SetCurrentLevel(4);
    Application::SetSystemMemoryMegabytes(1501);
    Pass(30);
    // Throws away what startup logged, so that a test reads only its own events.
    analytics.NewEvents();
  }
};

TEST_F(AdFacade, EachConditionAloneShutsTheGateWithoutATrace) {
  OpenTheGate();
  // Each setter has to restore its condition when given true, because the next one is tried with
  // all the others met. The delay goes back by 0.125 seconds and forward again, a value with an
  // exact binary form that brings in no rounding of its own.
  const std::pair<const char*, Action<bool>> conditions[] = {
      {"network",
       [](bool met) {
         SetInternetReachability(met ? Reachability::ViaCarrier : Reachability::NotReachable);
       }},
      {"memory", [](bool met) { Application::SetSystemMemoryMegabytes(met ? 1501 : 1500); }},
      {"delay", [this](bool met) { Pass(met ? 0.125 : -0.125); }},
      {"level", [](bool met) { Data::SetCurrentLevel(met ? 4 : 3); }},
  };
  for (const auto& [name, set] : conditions) {
    set(false);
    EXPECT_FALSE(AskForInterstitial()) << name;
    set(true);
  }
  // A request stopped by the gate neither calls back nor logs an attempt.
  EXPECT_EQ(callbacks, 0);
  EXPECT_THAT(analytics.NewNames(), IsEmpty());
  EXPECT_TRUE(AskForInterstitial());
}

TEST_F(AdFacade, AnInterstitialIsReportedPaysAndRestartsTheDelayWhenItCloses) {
  OpenTheGate();
  Ads::Script(AdFormat::Interstitial).revenue = 0.0125;
  ASSERT_TRUE(AskForInterstitial());
  EXPECT_THAT(analytics.NewNames(),
              ElementsAre("ads_inter_tried:MaxAdNetwork", "ads_inter_success:MaxAdNetwork",
                          "ads_interstitial_shown:int_level_reload:MaxAdNetwork", "ad"));
  EXPECT_EQ(UserInfo::WatchedInterstitialCount(), 1);
  RunFor(1);
  // The parameters are compared as text, so the order of the keys counts as well as their values.
  EXPECT_EQ(analytics.NewEvents().back()["parameters"].Dump(),
            R"({"ad_platform":"AppLovin","ad_source":"Placeholder","ad_unit_name":"00000000000000a2",)"
            R"("ad_format":"INTER","value":0.0125,"currency":"USD"})");

  // With a second ad loaded behind the open one, a request is tried and turned away.
  Facade().adNetwork->LoadInterstitialAd();
  RunFor(1);
  EXPECT_FALSE(AskForInterstitial());
  EXPECT_THAT(analytics.NewNames(), ElementsAre("ads_inter_tried:MaxAdNetwork"));
  EXPECT_EQ(callbacks, 1);

  // These 100 seconds pass while the ad is open and must not count. The delay starts at the close,
  // so a request is refused 29 seconds later and accepted at 30.
  Pass(100);
  CloseAd();
  EXPECT_EQ(callbacks, 2);
  Pass(29);
  EXPECT_FALSE(AskForInterstitial());
  Pass(1);
  EXPECT_TRUE(AskForInterstitial());
}

TEST_F(AdFacade, AnInterstitialThatNeverAppearsDoesNotBlockTheNext) {
  OpenTheGate();
  AdScript& script = Ads::Script(AdFormat::Interstitial);
  script = {.throws = true};
  EXPECT_FALSE(AskForInterstitial());
  EXPECT_EQ(UserInfo::WatchedInterstitialCount(), 0);

  // Assigning a whole script returns the fields not named here to their defaults, so throws is off
  // again.
  script = {.displays = false};
  EXPECT_TRUE(AskForInterstitial());
  RunFor(1);
  EXPECT_THAT(analytics.NewNames(), Contains("ads_inter_display_failed:MaxAdNetwork"));
  EXPECT_EQ(callbacks, 2);

  script = {};
  EXPECT_TRUE(AskForInterstitial());
}

TEST_F(AdFacade, AnInterstitialThatExpiresAfterTheGateIsRefusedAndDoesNotBlockTheNext) {
  struct Expiring : MaxAdNetwork {
    // Says yes to the first question, no to the second and yes from the third on. The first lets
    // the request through the gate and the second stops it after the attempt has been logged.
    bool IsInterstitialAdLoaded() override { return ++asked != 2; }
    int asked = 0;
  };
  OpenTheGate();
  Facade().adNetwork = SceneObject::Create("Network").AddComponent<Expiring>();
  EXPECT_FALSE(AskForInterstitial());
  EXPECT_THAT(analytics.NewNames(),
              ElementsAre("ads_inter_tried:MaxAdNetwork", "ads_inter_failed:MaxAdNetwork"));
  EXPECT_TRUE(AskForInterstitial());
}

TEST_F(AdFacade, FailedLoadsBackOffAndASuccessStartsThemOver) {
  // Set before the services start, so that the very first load already fails.
  Ads::Script(AdFormat::Interstitial).fills = false;
  std::vector<float> waits;
  std::optional<float> lastFailure;
  Ads::Events(AdFormat::Interstitial).loadFailed += [&](const std::string&, const AdError&) {
    // Taking off the SDK's answering time leaves the pause before the retry. The first failure has
    // nothing to be measured from and only sets the starting point.
    if (lastFailure) waits.push_back(Time::Now() - *lastFailure - Ads::kAnswerSeconds);
    lastFailure = Time::Now();
  };
  OpenTheGate();
  // The expected waits add up to 190 seconds. The other 5 leave room for the answers but not for
  // another wait of 64.
  RunFor(195);
  EXPECT_THAT(waits, Pointwise(FloatNear(0.2f), {2, 4, 8, 16, 32, 64, 64}));
  EXPECT_FALSE(AskForInterstitial());

  Ads::Script(AdFormat::Interstitial).fills = true;
  // Longer than the longest wait of 64 seconds, so the pending retry has run and filled.
  RunFor(65);
  ASSERT_TRUE(AskForInterstitial());
  Ads::Script(AdFormat::Interstitial).fills = false;
  waits.clear();
  // Without this the first new entry would measure from the last failure of the earlier series.
  lastFailure.reset();
  // Closing the ad sets off the next load, which fails and has to wait 2 seconds again, not 64.
  CloseAd();
  RunFor(3);
  EXPECT_THAT(waits, Pointwise(FloatNear(0.2f), {2}));
}

TEST_F(AdFacade, ARewardedAdPaysOnlyWhenEarnedAndAlwaysReloads) {
  OpenTheGate();
  std::vector<bool> rewards;
  const auto ask = [&] { Facade().ShowRewardedAd("", [&](bool earned) { rewards.push_back(earned); }); };
  Ads::Script(AdFormat::Rewarded) = {.displays = false};
  ask();
  // Asked while the first ad is still on its way, so this one fails at once. The first ad's
  // display failure is logged later, during the RunFor.
  ask();
  RunFor(1);
  EXPECT_THAT(analytics.NewNames(),
              ElementsAre("ads_rewarded_tried:MaxAdNetwork", "ads_rewarded_success:MaxAdNetwork",
                          "ads_rewarded_tried:MaxAdNetwork", "ads_rewarded_failed:MaxAdNetwork",
                          "ads_rewarded_display_failed:MaxAdNetwork"));

  Ads::Script(AdFormat::Rewarded) = {.rewards = false};
  ask();
  CloseAd();
  // An ad closed unearned does not call back at all, not even with false.
  EXPECT_THAT(rewards, IsEmpty());
  EXPECT_FALSE(AskForInterstitial()) << "A rewarded ad restarts the interstitial delay.";

  Ads::Script(AdFormat::Rewarded) = {};
  // An ad is available here only because the failed display and the unearned close were each
  // followed by a new load.
  ask();
  CloseAd();
  EXPECT_THAT(rewards, ElementsAre(true));
  // Two ads have been opened since the last read but the event comes once, so the unearned one is
  // not reported as shown.
  EXPECT_THAT(analytics.NewNames(), Contains("ads_rewarded_shown::MaxAdNetwork").Times(1));
}

TEST_F(AdFacade, AnMRecIsShownAndReportedOnce) {
  OpenTheGate();
  MaxAdNetwork& network = *Facade().adNetwork.As<MaxAdNetwork>();
  network.InitializeMRecAds();
  RunFor(1);
  ASSERT_TRUE(network.IsMrecAdLoaded());
  network.ShowMRec("shop");
  // The repeated call must add no second set of events.
  network.ShowMRec("shop");
  RunFor(1);
  EXPECT_THAT(analytics.NewNames(),
              ElementsAre("ads_mrec_shown:shop: MaxAdNetwork", "impression", "ad_impression"));
  EXPECT_TRUE(FindObjectOfType<PlaceholderAd>());
  network.HideMRec();
  EXPECT_FALSE(FindObjectOfType<PlaceholderAd>());
}

TEST_F(AdFacade, WithoutANetworkEveryRequestIsRefused) {
  Data::SetCurrentLevel(10);
  Facade().HideBanner();
  // The SDK is started directly, without the game's services, so the refusals below come from the
  // facade having no network and not from an idle SDK.
  Ads::SetSdkKey("started by someone else");
  Ads::Initialize();
  RunFor(1);
  Pass(100);
  EXPECT_FALSE(AskForInterstitial());
  Facade().ShowRewardedAd("", [this](bool) { ++callbacks; });
  Facade().ShowBanner();
  Facade().HideBanner();
  RunFor(1);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(FindObjectOfType<PlaceholderAd>());
}

}  // namespace
}  // namespace game
