/*
 * Checks how the connection probe turns a server's answer, or the lack of one, into a status. A
 * local server plays the remote side, and its address is written to the settings file before the
 * application boots. The check runs across frames and reports through a callback into status, so
 * tests step the world until that value changes. Taking the answer resets it for the next check.
 */
#include "framework/util/network.h"

#include <chrono>
#include <thread>

#include "framework/register.h"
#include "platform/core/file.h"
#include "platform/core/json.h"
#include "platform/core/operating_system.h"
#include "platform/scene/application.h"
#include "tests/support/loopback_server.h"
#include "tests/support/world_test.h"

namespace Vandrel {
namespace {

using namespace platform;
using enum ENetworkStatus;
using test::LoopbackServer;

struct ProbeTest : test::WorldTest {
  ProbeTest() { RegisterFramework(); }

  void BootWith(const char* setting, const std::string& address) {
    // Written first, so that the address is in place when Boot runs.
    WriteFile(Application::DataFolder() + "/services.json", Json::Object({{setting, address}}).Dump());
    Boot();
  }

  // Frames pass far faster than a request does, so each is given some real time.
  void StepUntil(const Delegate<bool()>& done) {
    // Gives up quietly after 30,000 frames, at least 30 seconds, so a check that hangs fails in
    // the caller's expectation instead of blocking the run.
    for (int frame = 0; frame < 30'000 && !done(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step();
    }
  }

  ENetworkStatus TakeAnswer() {
    StepUntil([this] { return status != PendingCheck; });
    // Resetting here keeps an old answer from being taken for the next one. After a timeout the
    // caller receives PendingCheck.
    return std::exchange(status, PendingCheck);
  }

  // PendingCheck doubles as the sign that no answer has come yet.
  ENetworkStatus status = PendingCheck;
  const C::Network::Callback report = [this](ENetworkStatus answer) { status = answer; };
};

TEST_F(ProbeTest, EachSystemAsksItsEndpointAndJudgesTheAnswer) {
  // An answer is a text with an optional status code. Android and Linux look for the code 204, and
  // the login page counts as a WalledGarden. Windows and Apple systems compare the text: a line
  // break at the end is tolerated, but extra words in front or a bare Success without its page are
  // not.
  const struct {
    OperatingSystem system;
    const char* setting;
    LoopbackServer::Answer answer;
    ENetworkStatus expected;
  } cases[] = {
      {OperatingSystem::Android, "otherProbeAddress", {"", 204}, Connected},
      {OperatingSystem::Linux, "otherProbeAddress", {"Please log in"}, WalledGarden},
      {OperatingSystem::Android, "otherProbeAddress", {"", 404}, NoDnsConnection},
      {OperatingSystem::Windows, "windowsProbeAddress", {"Microsoft NCSI\r\n"}, Connected},
      {OperatingSystem::Windows, "windowsProbeAddress", {"Not Microsoft NCSI"}, WalledGarden},
      {OperatingSystem::Ios,
       "appleProbeAddress",
       {"<HTML><HEAD><TITLE>Success</TITLE></HEAD><BODY>Success</BODY></HTML>\n"},
       Connected},
      {OperatingSystem::MacOs, "appleProbeAddress", {"Success"}, WalledGarden},
  };
  for (const auto& each : cases) {
    const LoopbackServer server(each.answer);
    BootWith(each.setting, server.Url());
    // Set before the check starts, since the system decides which address is asked.
    PretendSystem(each.system);
    C::Network::CheckConnection(report);
    EXPECT_EQ(TakeAnswer(), each.expected) << "case " << &each - cases;
  }
}

TEST_F(ProbeTest, WithoutAnAddressItWarnsAndFindsNoConnection) {
  BootWith("otherProbeAddress", "");
  C::Network::CheckConnection(report);
  // The callback still runs, so whoever waits for an answer is not left hanging.
  EXPECT_EQ(TakeAnswer(), NoDnsConnection);
  EXPECT_EQ(TakeLog(LogLevel::Warning).size(), 1u);
}

TEST_F(ProbeTest, AnyAddressCanBeChecked) {
  // Optional, so that the server can be shut down halfway through while its address is still used.
  std::optional<LoopbackServer> server(std::in_place, LoopbackServer::Answer{"all is well here"});
  const std::string url = server->Url();
  // A line break at the end of the wanted text is disregarded, whereas letter case counts, as the
  // next check shows.
  StartAsync(C::Network::Check_ResponseContainContent(url, " is well\n", report));
  EXPECT_EQ(TakeAnswer(), Connected);
  StartAsync(C::Network::Check_ResponseContainContent(url, "Well", report));
  EXPECT_EQ(TakeAnswer(), WalledGarden);

  const RoutineHandle unknownKind =
      StartAsync(C::Network::Check(url, ENetworkResponseType{3}, 200, "", report));
  // An unknown kind logs an error and never reports, so the wait is for the routine to end and not
  // for a status.
  StepUntil([&] { return !unknownKind.IsRunning(); });
  EXPECT_EQ(status, PendingCheck);
  EXPECT_EQ(TakeErrors().size(), 1u);

  server.reset();
  StartAsync(C::Network::Check_HttpStatusCode(url, 200, report));
  EXPECT_EQ(TakeAnswer(), NoDnsConnection);
}

TEST_F(ProbeTest, ASilentServerHoldsUpNoFrameAndAStoppedCheckNeverReports) {
  const LoopbackServer server({.stall = true});
  BootWith("otherProbeAddress", server.Url());
  // Its use count tells whether the callback is still alive: one for this variable and one for the
  // copy inside the callback.
  const auto held = std::make_shared<int>();
  C::Network::CheckConnection([held](ENetworkStatus) { ADD_FAILURE(); });
  // Waits for the request to reach the server, so that the stop hits a check that is really under
  // way.
  StepUntil([&] { return server.RequestCount() == 1; });
  EXPECT_EQ(held.use_count(), 2);
  C::Network::StopCheckConnection();
  Step();
  EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace Vandrel
