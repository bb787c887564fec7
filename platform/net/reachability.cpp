/*
 * Answers with the value fixed for the current world if there is one, and otherwise searches the
 * device's network interfaces afresh on each call.
 */
#include "platform/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "platform/core/per_world.h"

namespace platform {
namespace {

struct State {
  std::optional<Reachability> fixed = Reachability::ViaLocalNetwork;
};

bool LeadsOut(const ifaddrs& interface) {
  // An interface can be listed without an address; it then counts as AF_UNSPEC and is passed over.
  const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
  return (family == AF_INET || family == AF_INET6) && (interface.ifa_flags & IFF_RUNNING) &&
         !(interface.ifa_flags & IFF_LOOPBACK);
}

Reachability AskDevice() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return Reachability::NotReachable;
  const ifaddrs* interface = first;
  while (interface && !LeadsOut(*interface)) interface = interface->ifa_next;
  // Settled before the list is freed, as interface points into it.
  const bool found = interface != nullptr;
  freeifaddrs(first);
  return found ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
}

}  // namespace

Reachability InternetReachability() {
  const std::optional<Reachability> fixed = PerWorld<State>().fixed;
  return fixed ? *fixed : AskDevice();
}

void SetInternetReachability(std::optional<Reachability> reachability) {
  PerWorld<State>().fixed = reachability;
}

}  // namespace platform
