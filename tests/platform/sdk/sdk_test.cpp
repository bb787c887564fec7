#include <gmock/gmock.h>

#include <filesystem>

#include "platform/core/file.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/event_journal.h"
#include "platform/sdk/placeholder_ad.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_stack.h"
#include "tests/support/analytics_log.h"
#include "tests/support/ui_test.h"

namespace platform::sdk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AdStandIn : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Ads::SetSdkKey("key");
    Ads::Initialize();
    // Gives the initialization simulated time to finish before a test asks for ads.
    RunFor(0.5);
  }
};

TEST_F(AdStandIn, AFullScreenAdTakesEveryTouchAndClosesAtOnce) {
  int clicksBeneath = 0;
  Spawn(
      R"({"components": {"RectTransform": {}, "Canvas": {"sortingOrder": 100}, "Image": {}, "Button": {}}})")
      .GetComponent<Button>()
      ->onClick += [&] { ++clicksBeneath; };
  std::vector<AdErrorCode> failures;
  Ads::Events(AdFormat::Rewarded).displayFailed +=
      [&](const std::string&, const AdError& error, const AdInfo&) { failures.push_back(error.code); };
  Ads::Load(AdFormat::Interstitial, "a");
  Ads::Load(AdFormat::Rewarded, "b");
  RunFor(0.5);
  Ads::Show(AdFormat::Interstitial, "a");
  Ads::Show(AdFormat::Rewarded, "b");
  Ads::Show(AdFormat::Rewarded, "b");
  Step(2);
  // Both errors come from the two calls for "b". The first fails because the interstitial is up
  // and also uses up the loaded ad, so the second finds none ready.
  EXPECT_THAT(failures, ElementsAre(AdErrorCode::AlreadyShowing, AdErrorCode::NotReady));

  // Two opposite corners and the middle, so an ad that leaves an edge open would let a click
  // through.
  for (const Vector2 place : {Vector2(2, 2), Vector2(270, 480), Vector2(538, 958)}) Tap(place);
  Click("CloseAd");
  EXPECT_EQ(clicksBeneath, 0);
  Tap({270, 480});
  EXPECT_EQ(clicksBeneath, 1);
}

TEST_F(AdStandIn, ABannerRetriesUntilItFillsAndCoversSevenPercentOfItsEdge) {
  Ads::Script(AdFormat::Banner).fills = false;
  Ads::CreateView(AdFormat::Banner, "low", AdViewPosition::BottomCenter);
  Ads::Show(AdFormat::Banner, "low");
  RunFor(1);
  EXPECT_FALSE(IsOverUi({270, 30}));
  Ads::Script(AdFormat::Banner).fills = true;
  // Nothing asks for the banner again: the view has to retry by itself within these ten seconds.
  RunFor(10);
  // Seven percent of 960 is 67.2, so a point at height 66 is covered and one at 69 is not.
  EXPECT_TRUE(IsOverUi({2, 66}));
  EXPECT_FALSE(IsOverUi({270, 69}));

  Ads::Hide(AdFormat::Banner, "low");
  Ads::CreateView(AdFormat::Banner, "high", AdViewPosition::TopCenter);
  Ads::Show(AdFormat::Banner, "high");
  RunFor(1);
  EXPECT_FALSE(IsOverUi({270, 30}));
  EXPECT_TRUE(IsOverUi({538, 960 - 66}));
}

using Journal = test::WorldTest;

TEST_F(Journal, StaysBoundedAndKeepsTheNewestEvents) {
  // With its other fields each line takes more than a third of the limit, so three never fit into
  // one file. Event 5 therefore ends up alone in the current file, with older ones in the previous
  // file.
  const std::string filler(kMaxJournalBytes / 3, 'x');
  for (const char* name : {"1", "2", "3", "4", "5"}) RecordEvent(name, "design", {{"filler", filler}});
  EXPECT_THAT(test::AnalyticsLog().NewNames(), ElementsAre("5"));
  EXPECT_LE(std::filesystem::file_size(dataFolder.Path() / "analytics.previous.jsonl"), kMaxJournalBytes);
}

TEST_F(Journal, ALineCutShortDoesNotSpoilTheNext) {
  // The fragment has no line break at its end, so the next event must write one first or both
  // would merge into one unreadable line.
  WriteFile(dataFolder.Path() / "analytics.jsonl", R"({"na)");
  RecordEvent("whole", "design");
  EXPECT_THAT(*ReadFile(dataFolder.Path() / "analytics.jsonl"), HasSubstr("\n{\"name\":\"whole\""));
}

TEST_F(Journal, WarnsOnceWhenItCannotBeWritten) {
  // A folder in the place of the file makes every attempt to write fail.
  std::filesystem::create_directory(dataFolder.Path() / "analytics.jsonl");
  RecordEvent("lost", "design");
  RecordEvent("lost", "design");
  EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("analytics.jsonl")));
}

}  // namespace
}  // namespace platform::sdk
