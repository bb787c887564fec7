/*
 * Decides whether the connection and the device's memory allow ads, and spaces out repeated loads.
 */
#include "game/services/ad_policy.h"

#include <algorithm>

#include "platform/core/numeric.h"
#include "platform/net/reachability.h"
#include "platform/scene/application.h"

namespace game {

using namespace platform;

namespace {

constexpr int kTooLittleMegabytes = 1500;
constexpr int kMaxDoublings = 6;

}  // namespace

bool AdGate::IsNetworkAvailable() { return InternetReachability() != Reachability::NotReachable; }

// The bound is exclusive: a device reporting exactly 1500 gets no ads.
bool AdGate::IsDeviceEligible() { return Application::SystemMemoryMegabytes() > kTooLittleMegabytes; }

float NextRetryDelay(int& attempt) {
  attempt = SaturatingAdd(attempt, 1);
  // A count of 2 becomes 3 and gives 8 seconds; from 6 on the wait stays at 64.
  return static_cast<float>(1 << std::clamp(attempt, 0, kMaxDoublings));
}

}  // namespace game
