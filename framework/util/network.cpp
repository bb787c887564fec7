/*
 * Sends one web request and turns its answer into a network status. CheckConnection picks a probe
 * for the current system and runs it under a tag, by which StopCheckConnection finds it again. The
 * public Check_ routines only fill in the arguments that their kind of comparison ignores; Check
 * does the waiting and reporting, and IsExpected the comparison.
 */
#include "framework/util/network.h"

#include "framework/util/error.h"
#include "platform/core/log.h"
#include "platform/core/operating_system.h"
#include "platform/core/text.h"
#include "platform/kits/timing/scheduler.h"
#include "platform/net/http.h"
#include "platform/sdk/service_settings.h"

namespace Vandrel::C::Network {

using namespace platform;

namespace {

// An empty address is passed on all the same, so the check still runs and its caller still gets a
// report.
const std::string& WarnIfUnset(const std::string& address) {
  if (address.empty()) Log::Warning("services.json has no probe address for this system");
  return address;
}

Task<> CheckNetworkiOS(Callback onCompleted) {
  return Check_ResponseContain(WarnIfUnset(sdk::Services().appleProbeAddress),
                               "<HTML><HEAD><TITLE>Success</TITLE></HEAD><BODY>Success</BODY></HTML>",
                               std::move(onCompleted));
}

Task<> CheckNetworkWidow(Callback onCompleted) {
  return Check_ResponseContain(WarnIfUnset(sdk::Services().windowsProbeAddress), "Microsoft NCSI",
                               std::move(onCompleted));
}

Task<> CheckNetworkAndroid(Callback onCompleted) {
  constexpr int kNoContent = 204;
  return Check_HttpStatusCode(WarnIfUnset(sdk::Services().otherProbeAddress), kNoContent,
                              std::move(onCompleted));
}

// Tag and routine are chosen together, so that starting and stopping agree on the tag.
struct Probe {
  const char* tag;
  Task<> (*check)(Callback);
};

Probe ProbeOfThisDevice() {
  switch (CurrentSystem()) {
    case OperatingSystem::MacOs:
    case OperatingSystem::Ios: return {"net_check_ios", CheckNetworkiOS};
    case OperatingSystem::Windows: return {"net_check_win", CheckNetworkWidow};
    default: return {"net_check_android", CheckNetworkAndroid};
  }
}

// The status code matters only to the first kind and the content only to the other two. The throw
// is reached only by a value outside the enum.
bool IsExpected(const HttpResponse& response, ENetworkResponseType type, int statusCode,
                std::string_view content) {
  switch (type) {
    case ENetworkResponseType::HttpStatusCode: return response.status == statusCode;
    case ENetworkResponseType::ResponseContent: return Trim(response.body) == Trim(content);
    case ENetworkResponseType::ResponseContainContent:
      // An expected text that is empty after trimming is found in any body.
      return response.body.find(Trim(content)) != std::string::npos;
  }
  throw Error::ArgumentOutOfRange("responseType");
}

}  // namespace

void CheckConnection(Callback onCompleted) {
  const Probe probe = ProbeOfThisDevice();
  Scheduler::Run(probe.check(std::move(onCompleted)), {.tag = probe.tag});
}

void StopCheckConnection() { Scheduler::KillTagged(ProbeOfThisDevice().tag); }

Task<> Check_HttpStatusCode(std::string url, int statusCode, Callback onCompleted) {
  return Check(std::move(url), ENetworkResponseType::HttpStatusCode, statusCode, "", std::move(onCompleted));
}

Task<> Check_ResponseContain(std::string url, std::string expectedContent, Callback onCompleted) {
  return Check(std::move(url), ENetworkResponseType::ResponseContent, 0, std::move(expectedContent),
               std::move(onCompleted));
}

Task<> Check_ResponseContainContent(std::string url, std::string expectedContent, Callback onCompleted) {
  return Check(std::move(url), ENetworkResponseType::ResponseContainContent, 0, std::move(expectedContent),
               std::move(onCompleted));
}

// The parameters are taken by value because the routine outlives the call that made it: they must
// still be there after each wait.
Task<> Check(std::string url, ENetworkResponseType responseType, int statusCode, std::string expectedContent,
             Callback onCompleted) {
  const HttpRequest request(std::move(url));
  do {  // Never in the first step, so that a check can always be stopped before it reports.
    co_await NextFrame();
  } while (!request.IsDone());

  const HttpResponse& response = request.Response();
  // A status of 0 counts as no connection even when the result is a success.
  if (response.result != HttpResult::Success || response.status == 0) {
    onCompleted(ENetworkStatus::NoDnsConnection);
  } else {
    const bool expected = IsExpected(response, responseType, statusCode, expectedContent);
    // Reached only with a successful answer, so a mismatch means that something else replied: a
    // 200 where 204 was expected gives WalledGarden.
    onCompleted(expected ? ENetworkStatus::Connected : ENetworkStatus::WalledGarden);
  }
}

}  // namespace Vandrel::C::Network
