// The tuning values that a server may change. These defaults hold until a fetch has succeeded.
#pragma once

#include <string>

#include "platform/scene/resources.h"

namespace game {

class RemoteConfig : public platform::Asset {
 public:
  static inline std::string ab_test_group = "local_default";
  static inline int interstitialAdDelay = 30;  // Seconds from one ad's close to the next interstitial.
  static inline int adStartLevel = 3;          // The last level without interstitials.
  static inline int multiplierStartLevel = 15;
  static inline bool enableappopen = true;
  static inline bool requireInternet = true;
};

}  // namespace game
