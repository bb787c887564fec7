// What ties a build to its outside services: assets/services.json, overridden member by member by a
// services.json in the data folder. A file or a member that is wrong is logged and passed over.
#pragma once

#include <string>

namespace platform::sdk {

struct AdAccount {
  std::string sdkKey;  // Never logged.
  std::string bannerAdUnitId;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
};

struct ServiceSettings {
  AdAccount ads;
  AdAccount standaloneAds;
  // An http(s) address, or a file (a relative path starts at the data folder). Empty for none.
  std::string remoteConfigAddress;
  // What the reachability probe asks on each family of systems; empty for none. Plain http, since that is
  // what a login portal intercepts.
  std::string appleProbeAddress;
  std::string windowsProbeAddress;
  std::string otherProbeAddress;
  // Addresses that are ready to open, or empty. In the file, a link without a scheme names an asset.
  std::string privacyLink;
  std::string storeLink;
  std::string appleStoreLink;
};

// Read once for each world, when first asked for.
const ServiceSettings& Services();

}  // namespace platform::sdk
