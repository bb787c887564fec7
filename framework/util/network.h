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

// Called once, on the main thread. It may be empty.
using Callback = platform::Action<ENetworkStatus>;

// Asks the probe address that services.json gives for this system: the system's own connectivity page, or
// on Android and the rest one that answers 204. Without one it warns and reports NoDnsConnection.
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
