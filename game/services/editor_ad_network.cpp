/*
 * Imitates an ad network by logging each request and answering after a short delay, with no real
 * ad involved. Rewarded ads go through a cycle: a load sets the availability flag after a delay, a
 * show clears it, and the end of the show starts the next load. Interstitials have no such state
 * and report back to AdsManager when they close.
 */
#include "game/services/editor_ad_network.h"

#include "game/services/ads_manager.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/kits/tween/tween.h"
#include "platform/math/random.h"

namespace game {

using namespace platform;

namespace {

constexpr float kMinLoadSeconds = 0.5f;
constexpr float kMaxLoadSeconds = 1;
constexpr float kRewardedSeconds = 0.3f;
constexpr float kInterstitialSeconds = 0.1f;

void Say(const std::string& text) { Log::Message("[EditorAdNetwork] " + text); }

}  // namespace

void EditorAdNetwork::Describe(TypeBuilder<EditorAdNetwork>& type) { type.Base<IAdNetwork>(); }

void EditorAdNetwork::Initialize() {
  Say("Initialize");
  LoadRewardedAd();
}

void EditorAdNetwork::LoadRewardedAd() {
  Say("LoadRewardedAd");
  // The flag changes only when the delay ends, so callers meet a real not-ready period of 0.5 to 1
  // second.
  AfterGameSeconds(Random::Range(kMinLoadSeconds, kMaxLoadSeconds), [this] { m_AdAvailable = true; });
}

bool EditorAdNetwork::IsRewardedAdLoaded() { return m_AdAvailable; }

void EditorAdNetwork::ShowRewardedAd(const std::string& placement, Action<bool> callback) {
  Say("ShowRewardedAd.Placement: " + placement);
  // Cleared at once, so the ad can't be offered twice. With 0.3 seconds of showing and 0.5 to 1 of
  // loading, the next is ready after about 0.8 to 1.3 seconds.
  m_AdAvailable = false;
  AfterGameSeconds(kRewardedSeconds, [this, callback] {
    callback(true);
    LoadRewardedAd();
  });
}

void EditorAdNetwork::LoadInterstitialAd() { Say("LoadInterstitialAd"); }
bool EditorAdNetwork::IsInterstitialAdLoaded() { return true; }

bool EditorAdNetwork::ShowInterstitial(const std::string& placement) {
  Say("ShowInterstitialPlacement: " + placement);
  // The delay lets this method return true before the close is reported, the order a real ad would
  // give. The facade is looked up when the call fires, so nothing is captured.
  tween::DelayedCall(kInterstitialSeconds, [] { tovk::AdsManager::Instance()->OnInterstitialClosed(); });
  return true;
}

bool EditorAdNetwork::IsBannerAdLoaded() {
  Say("Is Banner Ad Loaded");
  return true;
}

bool EditorAdNetwork::IsMrecAdLoaded() {
  Say("Is Mrec Ad Loaded");
  return true;
}

void EditorAdNetwork::ShowBanner() { Say("ShowBanner"); }
void EditorAdNetwork::HideBanner() { Say("HideBanner"); }
void EditorAdNetwork::ShowMRec(const std::string& placement) { Say("ShowMRec" + placement); }
void EditorAdNetwork::HideMRec() { Say("HideMrec"); }
void EditorAdNetwork::ShowAppOpen() { Say("ShowAppOpen"); }

void EditorAdNetwork::AfterGameSeconds(float seconds, Action<> action) {
  // The sequence is owned by this component because the actions passed in capture `this`.
  tween::NewSequence().SetOwner(this).AppendInterval(seconds).OnComplete(std::move(action));
}

}  // namespace game
