/*
 * Builds the settings from up to two JSON files, laid over each other in the constructor, and then
 * completes the links. Field ties each member name to the string it fills, and a string that no
 * file sets stays empty. The result is kept for each world and handed out read-only.
 */
#include "platform/sdk/service_settings.h"

#include <cctype>
#include <filesystem>
#include <map>

#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/per_world.h"
#include "platform/core/text.h"
#include "platform/scene/application.h"
#include "platform/scene/resources.h"

namespace platform::sdk {
namespace {

std::string FileUrl(const std::filesystem::path& file) {
  std::string url = "file://";
  for (const unsigned char c : std::filesystem::absolute(file).lexically_normal().string()) {
    const bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.';
    url += plain ? std::string(1, static_cast<char>(c)) : Format("%{0:X2}", c);
  }
  return url;
}

class LoadedSettings : public ServiceSettings {
 public:
  LoadedSettings() {
    // The order matters, since the later file wins. An empty folder is skipped, or the path would
    // be "/services.json" at the root.
    for (const std::string& folder : {Resources::Folder(), Application::DataFolder()}) {
      if (!folder.empty()) Overlay(folder + "/services.json");
    }
    // Runs after both files are in, so only the final links are completed, from the resources
    // folder whichever file named them. A colon anywhere counts as a scheme, and an empty link
    // stays empty instead of turning into the folder's address.
    for (std::string* link : {&privacyLink, &storeLink, &appleStoreLink}) {
      if (link->empty() || link->find(':') != std::string::npos) continue;
      *link = FileUrl(std::filesystem::path(Resources::Folder()) / *link);
    }
  }

 private:
  void Overlay(const std::string& path) {
    try {
      const std::optional<std::string> text = ReadFile(path);
      if (!text) return;
      // Parsing ends before the first field is set, so text that doesn't parse changes nothing.
      const Json json = Json::Parse(*text);
      for (const auto& [key, value] : json.Members()) {
        std::string* field = Field(key);
        // An empty text counts too: "" in the later file clears what the earlier one set.
        if (field && value.IsText()) {
          *field = value.AsText();
        } else {
          // Names the member but not its value, which might be a key.
          Log::Warning(Format("{0}: \"{1}\" is ignored: it is {2}", Escape(path), Escape(key),
                              field ? "not text" : "unknown"));
        }
      }
    } catch (const Exception&) {
      // The parser's own message may quote the file, and so a key.
      Log::Warning(Escape(path) + " is ignored: it cannot be read as a JSON object");
    }
  }

  // The pointers lead into this object, so writing through one sets the member. A new setting
  // needs an entry here, or it is logged as unknown.
  std::string* Field(const std::string& key) {
    const std::map<std::string, std::string*> fields = {
        {"sdkKey", &ads.sdkKey},
        {"bannerAdUnitId", &ads.bannerAdUnitId},
        {"interstitialAdUnitId", &ads.interstitialAdUnitId},
        {"rewardedAdUnitId", &ads.rewardedAdUnitId},
        {"standaloneSdkKey", &standaloneAds.sdkKey},
        {"standaloneBannerAdUnitId", &standaloneAds.bannerAdUnitId},
        {"standaloneInterstitialAdUnitId", &standaloneAds.interstitialAdUnitId},
        {"standaloneRewardedAdUnitId", &standaloneAds.rewardedAdUnitId},
        {"remoteConfigAddress", &remoteConfigAddress},
        {"appleProbeAddress", &appleProbeAddress},
        {"windowsProbeAddress", &windowsProbeAddress},
        {"otherProbeAddress", &otherProbeAddress},
        {"privacyLink", &privacyLink},
        {"storeLink", &storeLink},
        {"appleStoreLink", &appleStoreLink},
    };
    const auto found = fields.find(key);
    return found == fields.end() ? nullptr : found->second;
  }
};

}  // namespace

const ServiceSettings& Services() { return PerWorld<LoadedSettings>(); }

}  // namespace platform::sdk
