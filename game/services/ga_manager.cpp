/*
 * Turns each logging call into an event text and hands it to the analytics service. Most methods
 * go through Design, which fills the numbered placeholders; level events add a progression event,
 * and shown interstitials and rewarded videos add an ad event. How the service starts depends on
 * the system: at once from Initialize, or on iOS from the listener callback that follows the
 * request made in OnStart. The only state kept here is the stored first-session key.
 */
#include "game/services/ga_manager.h"

#include "platform/core/format.h"
#include "platform/core/operating_system.h"
#include "platform/storage/settings_store.h"

namespace game {

using namespace platform;
using namespace platform::sdk;
using Analytics::ProgressionStatus;

namespace {

// Sent with both kinds of ad event as the SDK name, whatever network the design event names.
constexpr const char* kAdSdkName = "MAX";

// iOS requires the player's permission before an app may track them. Initialize and OnStart test
// this same condition in opposite senses, so exactly one of them acts on a given system.
bool MustAskAboutTracking() { return CurrentSystem() == OperatingSystem::Ios; }

template <class... Arguments>
void Design(std::string_view name, const Arguments&... arguments) {
  // Placeholders are filled by position: "tutorial_complete:moves_{0}" with 12 moves becomes
  // "tutorial_complete:moves_12". The colons divide the text into the levels of the event's name.
  Analytics::DesignEvent(Format(name, arguments...));
}

}  // namespace

void GAManager::Initialize() {
  if (!MustAskAboutTracking()) StartService();
}

void GAManager::OnStart() {
  // This instance is the listener, so it is the one whose callback starts the service.
  if (MustAskAboutTracking()) Analytics::RequestTrackingAuthorization(*this);
}

void GAManager::StartService() {
  Analytics::Initialize();
  Analytics::SubscribeToAdImpressions();
}

void GAManager::LogFirstSessionEvent() {
  // Only the key's presence counts; the stored text is never read. Clearing the settings makes the
  // event go out again.
  if (Settings::HasKey(GaFirstSessionKey)) return;
  Settings::SetString(GaFirstSessionKey, "true");
  Design("first_session");
}

void GAManager::LogSessionStartEvent() { Design("session_start"); }

void GAManager::LogTutorialShownEvent() { Design("tutorial_shown"); }

void GAManager::LogTutorialCompleteEvent(int moves) { Design("tutorial_complete:moves_{0}", moves); }

void GAManager::LogLevelStartEvent(int level) {
  // Level 7 gives "level_started:level_7". The progression event that follows is a separate record
  // in the service, so a change to one text leaves the other as it was.
  Design("level_started:level_{0}", level);
  Analytics::ProgressionEvent(ProgressionStatus::Start, {"Levels", "level_"}, level);
}

void GAManager::LogLevelCompletedEvent(int level) {
  Design("level_completed:level_{0}", level);
  Analytics::ProgressionEvent(ProgressionStatus::Complete, {Format("level_{0}", level)});
}

void GAManager::LogInterstitialTriedEvent(AdNetwork network) { Design("ads_inter_tried:{0}", network); }

void GAManager::LogInterstitialSuccessEvent(AdNetwork network) { Design("ads_inter_success:{0}", network); }

void GAManager::LogInterstitialFailedEvent(AdNetwork network) { Design("ads_inter_failed:{0}", network); }

void GAManager::LogInterstitialShownEvent(const std::string& placement, AdNetwork network) {
  Design("ads_interstitial_shown:{0}:{1}", placement, network);
  // The ad event has no network field here, so the network is found only in the design event
  // above.
  LogGAInterstitialVideoEvent(AdAction::Show, placement);
}

void GAManager::LogInterstitialDisplayFailedEvent(AdNetwork network) {
  Design("ads_inter_display_failed:{0}", network);
}

void GAManager::LogRewardedVideoTriedEvent(AdNetwork network) { Design("ads_rewarded_tried:{0}", network); }

void GAManager::LogRewardedVideoSuccessEvent(AdNetwork network) {
  Design("ads_rewarded_success:{0}", network);
}

void GAManager::LogRewardedVideoFailedEvent(AdNetwork network) { Design("ads_rewarded_failed:{0}", network); }

void GAManager::LogRewardedVideoEvent(const std::string& placement, AdNetwork network) {
  Design("ads_rewarded_shown:{0}:{1}", placement, network);
  // Uses the same Show action as interstitials; the ad type is what keeps the two apart.
  LogGARewardedVideoEvent(AdAction::Show, placement);
}

void GAManager::LogRewardedVideoDisplayFailedEvent(AdNetwork network) {
  Design("ads_rewarded_display_failed:{0}", network);
}

void GAManager::LogBannerTriedEvent(AdNetwork network) { Design("ads_banner_tried:{0}", network); }

void GAManager::LogBannerLoadSuccessEvent(AdNetwork network) { Design("ads_banner_success:{0}", network); }

void GAManager::LogBannerLoadFailedEvent(AdNetwork network) { Design("ads_banner_failed:{0}", network); }

void GAManager::LogBannerShownEvent(AdNetwork network) { Design("ads_banner_shown:{0}", network); }

// The hide events begin with "ui_" where the other banner and medium rectangle events begin with
// "ads_", so a filter on "ads_" misses them.
void GAManager::LogBannerHideEvent(AdNetwork network) { Design("ui_banner_hide:{0}", network); }

void GAManager::LogBannerFailedToDisplayEvent(AdNetwork network) {
  Design("ads_banner_failed_to_display:{0}", network);
}

void GAManager::LogMRecTriedEvent(AdNetwork network) { Design("ads_mrec_tried:{0}", network); }

void GAManager::LogMrecLoadSuccessEvent(AdNetwork network) { Design("ads_mrec_success:{0}", network); }

void GAManager::LogMrecLoadFailedEvent(AdNetwork network) { Design("ads_mrec_failed:{0}", network); }

void GAManager::LogMRecShownEvent(const std::string& placement, AdNetwork network) {
  // The space after the second colon is part of the name that gets sent, so tidying it would break
  // the match.
  Design("ads_mrec_shown:{0}: {1}", placement, network);
}

void GAManager::LogMRecHideEvent(const std::string& placement) { Design("ui_mrec_hide:{0}", placement); }

void GAManager::LogMrecFailedToDisplayEvent(AdNetwork network) {
  Design("ads_mrec_failed_to_display:{0}", network);
}

void GAManager::LogGAInterstitialVideoEvent(AdAction action, const std::string& placement) {
  Analytics::AdEvent(action, Analytics::AdType::Interstitial, kAdSdkName, placement);
}

void GAManager::LogGARewardedVideoEvent(AdAction action, const std::string& placement) {
  Analytics::AdEvent(action, Analytics::AdType::RewardedVideo, kAdSdkName, placement);
}

}  // namespace game
