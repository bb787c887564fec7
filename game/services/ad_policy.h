// The rules that every ad component shares: which devices get ads, and how soon a failed load is tried again.
#pragma once

namespace game {

struct AdGate {
  static bool IsNetworkAvailable();
  static bool IsDeviceEligible();
  static bool CanShowAds() { return IsNetworkAvailable() && IsDeviceEligible(); }
};

// Counts one more failure in a row and gives the seconds to wait: 2, 4, 8, ... up to 64.
float NextRetryDelay(int& attempt);

}  // namespace game
