// The reachability probe: one web request tells a real connection from none and from a login portal.
#pragma once

#include <string>

#include "platform/core/delegate.h"
#include "platform/core/task.h"

namespace Vandrel {

enum class ENetworkStatus {
  PendingCheck,     // For callers that have no answer yet; never reported.
  NoDnsConnection,  // The request failed, or was answered with an error status.
  WalledGarden,     // Something else answered.
  Connected,
};

enum class ENetworkResponseType { HttpStatusCode, ResponseContent, ResponseContainContent };

namespace C::Network {

// Each system's own connectivity page. Plain HTTP, since that is what a portal intercepts.
struct Endpoints {
  std::string ios = "http://captive.apple.com/hotspot-detect.html";
  std::string windows = "http://www.msftncsi.com/ncsi.txt";
  std::string android = "http://connectivitycheck.gstatic.com/generate_204";  // And every other device.
};
inline Endpoints endpoints;

// Called once, on the main thread. It may be empty.
using Callback = platform::Action<ENetworkStatus>;

void CheckConnection(Callback onCompleted);
// Ends every check that CheckConnection started; none of them reports.
void StopCheckConnection();

// Routines for any address, which the caller starts. Texts are compared without the white space at their
// ends.
platform::Task<> Check_HttpStatusCode(std::string url, int statusCode, Callback onCompleted);
// The body must equal the text.
platform::Task<> Check_ResponseContain(std::string url, std::string expectedContent, Callback onCompleted);
// The body must contain the text.
platform::Task<> Check_ResponseContainContent(std::string url, std::string expectedContent,
                                              Callback onCompleted);
platform::Task<> Check(std::string url, ENetworkResponseType responseType, int statusCode,
                       std::string expectedContent, Callback onCompleted);

}  // namespace C::Network
}  // namespace Vandrel
