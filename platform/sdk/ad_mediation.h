// The stand-in for an ad-mediation service. It serves labelled placeholders and talks to nobody. As with a
// real one, a call only asks: the outcome is an event on the main thread in a later frame.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/delegate.h"
#include "platform/math/color.h"

namespace platform::sdk {

// The first two fill the screen. The others are views that lie over the game; an MRec is a medium rectangle.
enum class AdFormat { Interstitial, Rewarded, Banner, MRec };
inline constexpr AdFormat kAdFormats[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner,
                                          AdFormat::MRec};

enum class AdViewPosition { BottomCenter, TopCenter };

enum class AdErrorCode { NotInitialized, NoNetwork, NoFill, NotReady, AlreadyShowing, DisplayFailed };
std::string ToString(AdErrorCode code);

struct AdError {
  AdErrorCode code;
};

struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string networkName;
  std::string placement;
  double revenue = 0;  // US dollars.
};

struct AdReward {
  std::string label;
  int amount = 0;
};

struct AdConfiguration {
  bool isSuccessfullyInitialized = false;
};

// The first argument of each is the ad unit's identifier.
struct AdEvents {
  Event<const std::string&, const AdInfo&> loaded, displayed, revenuePaid, clicked, hidden;
  Event<const std::string&, const AdInfo&> expanded, collapsed;  // A view opens on a tap and closes again.
  Event<const std::string&, const AdError&> loadFailed;
  Event<const std::string&, const AdError&, const AdInfo&> displayFailed;
  Event<const std::string&, const AdReward&, const AdInfo&> rewardReceived;  // Just before `hidden`.
};

// How the stand-in treats one format. Tests change it to bring about what a real service does on a bad day.
struct AdScript {
  bool fills = true;
  bool displays = true;
  bool throws = false;  // From Load and Show.
  bool rewards = true;
  double revenue = 0;
};

namespace Ads {

// Real time from a request to start, or to load, until its answer.
inline constexpr float kAnswerSeconds = 0.1f;

void SetSdkKey(std::string key);
// Succeeds when a key has been set.
void Initialize();
const AdConfiguration& Configuration();
Event<const AdConfiguration&>& OnInitialized();
AdEvents& Events(AdFormat format);

void Load(AdFormat format, const std::string& adUnitId);
bool IsReady(AdFormat format, const std::string& adUnitId);
// A full-screen ad is used up by this, and stays until the player closes it. A view appears once it is
// loaded.
void Show(AdFormat format, const std::string& adUnitId, std::string_view placement = {});

// A banner loads itself, and keeps trying; an MRec waits for Load.
void CreateView(AdFormat format, const std::string& adUnitId, AdViewPosition position);
void SetBackgroundColor(AdFormat format, const std::string& adUnitId, Color color);
void Hide(AdFormat format, const std::string& adUnitId);

AdScript& Script(AdFormat format);

}  // namespace Ads
}  // namespace platform::sdk
