/*
 * Runs the shipped services against a loopback server, a local file or a dead address and checks
 * what reaches RemoteConfig, the log and the analytics. A test writes its settings file first and
 * starts the services after it, since the address comes from that file. StartServices returns once
 * the fetch is no longer pending, so the checks that follow see its final outcome. Taking the log
 * at one level with an exact match also proves that no further line was written there.
 */
#include "game/services/remote_config.h"

#include "game/services/remote_config_loader.h"
#include "platform/sdk/service_settings.h"
#include "platform/storage/settings_store.h"
#include "tests/game/services/services_test.h"
#include "tests/support/loopback_server.h"

namespace game {
namespace {

using namespace platform;
using test::LoopbackServer;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using RemoteConfiguration = ServicesTest;

TEST_F(RemoteConfiguration, ValuesFromAServerChangeThePacing) {
  const LoopbackServer server({R"({"inter_ad_delay": 5, "ad_start_level": 0})"});
  SetRemoteAddress(server.Url());
  StartServices();
  // The manual clock stands still while the services start, so the waits add up exactly: 4 seconds
  // fall short of the delay of 5, and 4 + 1 reaches it. The bound is inclusive.
  Pass(4);
  EXPECT_FALSE(AskForInterstitial());
  Pass(1);
  EXPECT_TRUE(AskForInterstitial());
  EXPECT_THAT(TakeLog(LogLevel::Message),
              Contains(" \nInterDelay 5 \nStart level 0 \nEnable AppOpen False \nRequire Internet False"
                       " \nMultiplier Level 7"));
}

TEST_F(RemoteConfiguration, AValueOfTheWrongTypeFallsBackAloneAndALaterRunIsNoFirstSession) {
  // With this key already stored the run counts as a later one, so session_start comes without
  // first_session.
  Settings::SetString("GaFirstSessionKey", "true");
  WriteFile(Application::DataFolder() + "/values.json", R"({"inter_ad_delay": "soon", "ad_start_level": 9})");
  // A bare file name is looked up in the data folder, where the values were just written.
  SetRemoteAddress("values.json");
  StartServices();
  EXPECT_EQ(RemoteConfig::interstitialAdDelay, 30);
  EXPECT_EQ(RemoteConfig::adStartLevel, 9);
  EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("inter_ad_delay")));
  EXPECT_THAT(analytics.NewNames(), ElementsAre("session_start"));
}

struct BadSource {
  const char* name;
  LoopbackServer::Answer answer;
  std::string address;  // In place of the server's.
  std::string line = "Fetch encountered an error.";
};

// GoogleTest finds this by argument lookup, and PrintToStringParamName turns its output into the
// test's suffix. Names must therefore be unique and made of letters, digits or underscores.
void PrintTo(const BadSource& source, std::ostream* out) { *out << source.name; }

class BadRemoteValues : public ServicesTest, public testing::WithParamInterface<BadSource> {};

TEST_P(BadRemoteValues, LeaveTheDefaultsAndTheSessionStarts) {
  const LoopbackServer server(GetParam().answer);
  SetRemoteAddress(GetParam().address.empty() ? server.Url() : GetParam().address);
  StartServices();
  EXPECT_EQ(RemoteConfig::interstitialAdDelay, 30);
  EXPECT_EQ(RemoteConfig::multiplierStartLevel, 15);
  EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("not fetched")));
  EXPECT_THAT(TakeLog(LogLevel::Message), Contains(GetParam().line));
  EXPECT_THAT(analytics.NewNames(), ElementsAre("first_session", "session_start"));
}

// Valid on its own, with a delay unlike the default of 30, so values taken from a failed response
// would show.
const std::string kValues = R"({"inter_ad_delay": 1})";
// Trailing spaces keep the oversized body valid JSON, so its size alone rules it out. The
// malformed one merely lacks its closing brace. The throttle ends a minute after the fixture's
// clock, which stands at 12:00.
const BadSource kBadSources[] = {
    {"Unreachable", {}, "http://127.0.0.1:1/", "Fetch failed for unknown reason"},
    {"Slow", {.stall = true}},
    {"ServerError", {kValues, 500}},
    {"Throttled", {kValues, 429}, "", "Fetch throttled until 03/09/2024 12:01:00"},
    {"Oversized", {kValues + std::string(sdk::RemoteValues::kMaxBytes, ' ')}},
    {"Malformed", {kValues.substr(0, kValues.size() - 1)}},
    {"NoObject", {"[1]"}},
    {"MissingFile", {}, "absent.json"},
    {"EndlessFile", {}, "file:///dev/zero"},
};
INSTANTIATE_TEST_SUITE_P(, BadRemoteValues, testing::ValuesIn(kBadSources),
                         testing::PrintToStringParamName());

TEST_F(RemoteConfiguration, WithoutTheCloudServiceNoSessionStarts) {
  sdk::Cloud::ScriptDependencyStatus(sdk::Cloud::DependencyStatus::UnavailableDisabled);
  // Runs for a fixed time, because StartServices would loop for as long as the fetch status stayed
  // pending.
  Instantiate(*Resources::Load<SceneObject>("Templates/Services"));
  RunFor(2);
  EXPECT_THAT(TakeErrors(), ElementsAre("Could not resolve all Firebase dependencies: UnavailableDisabled"));
  EXPECT_THAT(analytics.NewNames(), IsEmpty());
  EXPECT_FALSE(Settings::HasKey("GaFirstSessionKey"));
}

TEST_F(RemoteConfiguration, BrokenServiceSettingsArePassedOverWithoutLoggingTheKey) {
  WriteFile(Application::DataFolder() + "/services.json",
            R"({"storeLink": "https://a.test", "sdkKey": "hush)");
  StartServices();
  EXPECT_THAT(TakeLog(LogLevel::Warning),
              ElementsAre(AllOf(HasSubstr("services.json"), Not(HasSubstr("hush")))));
  // The link stands before the break in the JSON and is still not used: a file that fails to parse
  // is dropped whole.
  EXPECT_EQ(sdk::Services().storeLink, "");
  EXPECT_THAT(sdk::Services().privacyLink, testing::MatchesRegex("file:///.*/privacy.html"));
  EXPECT_TRUE(Facade().IsInterstitialAdLoaded());
}

}  // namespace
}  // namespace game
