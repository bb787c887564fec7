// Whether the device has a way out to the internet. That it leads anywhere, only a request can tell.
#pragma once

#include <optional>

namespace platform {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

Reachability InternetReachability();

// Fixes the answer for this world; none lets the device's network interfaces decide, as the host does. A
// world begins with ViaLocalNetwork, so that a windowless run goes the same way on every machine.
void SetInternetReachability(std::optional<Reachability> reachability);

}  // namespace platform
