/*
 * Plays the part of an ad service with placeholders. The free functions find or create an AdUnit
 * by format and identifier and pass the call on. Loading and showing go through RunAfter, so their
 * outcome comes in a later frame, as one of the format's events. Units, events, scripts and the
 * open full-screen ad are shared through a per-world State, and each format's AdScript decides how
 * its requests turn out.
 */
#include "platform/sdk/ad_mediation.h"

#include <array>
#include <map>
#include <optional>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/per_world.h"
#include "platform/net/reachability.h"
#include "platform/scene/routine.h"
#include "platform/sdk/placeholder_ad.h"

namespace platform::sdk {

std::string ToString(AdErrorCode code) {
  constexpr const char* kNames[] = {"NotInitialized", "NoNetwork",      "NoFill",
                                    "NotReady",       "AlreadyShowing", "DisplayFailed"};
  return At(kNames, static_cast<int>(code));
}

namespace Ads {
namespace {

constexpr float kBannerRetrySeconds = 10;

// Waits a frame even when the delay is 0, so no action runs inside the call that scheduled it.
Task<> RunAfter(float seconds, Action<> action) {
  co_await NextFrame();
  if (seconds > 0) co_await WaitForRealSeconds(seconds);
  action();
}

// A listener that throws must not leave an ad half shown.
template <class... Args, class... Given>
void Raise(const Event<Args...>& event, const Given&... arguments) {
  Guarded([&] { event(arguments...); });
}

// One ad unit of one format. It lives as long as the world, so its delayed steps may hold `this`.
class AdUnit {
 public:
  AdUnit(AdFormat format, std::string id) : format_(format), id_(std::move(id)) {}

  bool IsReady() const { return ready_; }
  void Load();
  void Show(std::string_view placement);
  void Hide();

  AdViewPosition position = AdViewPosition::BottomCenter;
  std::optional<Color> backgroundColor;

 private:
  bool IsView() const { return format_ == AdFormat::Banner || format_ == AdFormat::MRec; }
  AdInfo Info() const;
  void ThrowIfScripted() const;
  void FinishLoading();
  void DisplayFullScreen(bool wasReady);
  void DisplayView();
  void Display();
  void Tap();
  void Close();

  const AdFormat format_;
  const std::string id_;
  std::string placement_;
  // True from a request until its answer; a further Load meanwhile starts nothing. For a banner it
  // also stays true between retries.
  bool loading_ = false;
  bool ready_ = false;
  // What Show or Hide last asked for. A view that finishes loading while this is false stays
  // undrawn until Show.
  bool viewWanted_ = false;
  bool viewPaid_ = false;  // A view pays once for each load, however often it is hidden and shown.
  Ref<PlaceholderAd> drawn_;
};

struct State {
  std::string sdkKey;
  AdConfiguration configuration;
  Event<const AdConfiguration&> onInitialized;
  std::array<AdEvents, std::size(kAdFormats)> events;
  std::array<AdScript, std::size(kAdFormats)> scripts;
  // A map never moves its elements, so the `this` held by delayed steps and placeholder callbacks
  // stays valid as units are added.
  std::map<std::pair<AdFormat, std::string>, AdUnit> units;
  // Shared by all units, so an interstitial also blocks a rewarded ad while it is open.
  Ref<PlaceholderAd> fullScreenAd;
};

// Creates the unit on first mention, so even IsReady or Hide with a new identifier adds an entry.
AdUnit& Unit(AdFormat format, const std::string& id) {
  return PerWorld<State>().units.try_emplace({format, id}, format, id).first->second;
}

AdInfo AdUnit::Info() const {
  constexpr const char* kFormats[] = {"INTER", "REWARDED", "BANNER", "MREC"};
  return {id_, At(kFormats, static_cast<int>(format_)), "Placeholder", placement_, Script(format_).revenue};
}

void AdUnit::ThrowIfScripted() const {
  if (Script(format_).throws) throw InvalidOperationError("The ad service failed.");
}

void AdUnit::Load() {
  ThrowIfScripted();
  if (!std::exchange(loading_, true)) StartAsync(RunAfter(kAnswerSeconds, {this, &AdUnit::FinishLoading}));
}

void AdUnit::FinishLoading() {
  loading_ = false;
  std::optional<AdErrorCode> failure;
  // A later check overrides an earlier one: with no fill, no network and no initialisation, the
  // listener hears NotInitialized.
  if (!Script(format_).fills) failure = AdErrorCode::NoFill;
  if (InternetReachability() == Reachability::NotReachable) failure = AdErrorCode::NoNetwork;
  if (!Configuration().isSuccessfullyInitialized) failure = AdErrorCode::NotInitialized;
  if (failure) {
    if (format_ == AdFormat::Banner) {
      // Set again before loadFailed is raised, so a listener that calls Load at once doesn't start
      // a second chain of retries. The retry enters FinishLoading directly and so passes by the
      // scripted throw in Load.
      loading_ = true;
      StartAsync(RunAfter(kBannerRetrySeconds, {this, &AdUnit::FinishLoading}));
    }
    return Raise(Events(format_).loadFailed, id_, AdError{*failure});
  }
  ready_ = true;
  viewPaid_ = false;
  Raise(Events(format_).loaded, id_, Info());
  if (IsView()) DisplayView();
}

void AdUnit::Show(std::string_view placement) {
  ThrowIfScripted();
  placement_ = placement;
  if (IsView()) {
    viewWanted_ = true;
    StartAsync(RunAfter(0, {this, &AdUnit::DisplayView}));
  } else {
    // Readiness is taken when Show is called, not a frame later. Of two calls in one frame only
    // the first finds the ad ready; the second ends in NotReady. The ad is used up even if
    // displaying it then fails.
    const Action<> display = [this, wasReady = std::exchange(ready_, false)] { DisplayFullScreen(wasReady); };
    StartAsync(RunAfter(0, display));
  }
}

void AdUnit::Hide() {
  // A full-screen ad goes only through Close.
  if (!IsView()) return;
  viewWanted_ = false;
  if (drawn_) std::exchange(drawn_, nullptr)->Remove();
}

void AdUnit::DisplayFullScreen(bool wasReady) {
  Ref<PlaceholderAd>& fullScreenAd = PerWorld<State>().fullScreenAd;
  std::optional<AdErrorCode> failure;
  if (fullScreenAd) failure = AdErrorCode::AlreadyShowing;
  // Overrides AlreadyShowing, so a unit that was never loaded reports NotReady even while another
  // ad is open.
  if (!wasReady) failure = AdErrorCode::NotReady;
  // The script is asked first, so no placeholder is opened when it forbids display. An exception
  // while opening one also counts as DisplayFailed.
  if (!failure && !(Script(format_).displays && Guarded([this] { Display(); })))
    failure = AdErrorCode::DisplayFailed;
  if (failure) return Raise(Events(format_).displayFailed, id_, AdError{*failure}, Info());
  fullScreenAd = drawn_;
  Raise(Events(format_).displayed, id_, Info());
  Raise(Events(format_).revenuePaid, id_, Info());
}

// Reached from both Show and a finished load, in either order; whichever comes second draws the
// view. If Hide came in between, viewWanted_ is false and the delayed step does nothing.
void AdUnit::DisplayView() {
  if (!viewWanted_ || !ready_ || drawn_) return;
  Display();
  // Position and colour are applied only while drawing, so a change made to a visible view shows
  // after the next Hide and Show.
  if (position == AdViewPosition::TopCenter) drawn_->MoveToTop();
  if (backgroundColor) drawn_->SetBackgroundColor(*backgroundColor);
  if (!std::exchange(viewPaid_, true)) Raise(Events(format_).revenuePaid, id_, Info());
}

void AdUnit::Display() {
  drawn_ = PlaceholderAd::Open(format_);
  drawn_->onTap = {this, &AdUnit::Tap};
  drawn_->onClose = {this, &AdUnit::Close};
}

void AdUnit::Tap() {
  Raise(Events(format_).clicked, id_, Info());
  if (!IsView()) return;
  // A placeholder has nothing to open, so it is back at once.
  Raise(Events(format_).expanded, id_, Info());
  Raise(Events(format_).collapsed, id_, Info());
}

void AdUnit::Close() {
  // drawn_ is emptied on the first close, so a repeated one raises neither the reward nor `hidden`
  // again.
  if (!drawn_) return;
  std::exchange(drawn_, nullptr)->Remove();
  // Cleared before the events go out, so listeners already find the screen free.
  PerWorld<State>().fullScreenAd = nullptr;
  if (format_ == AdFormat::Rewarded && Script(format_).rewards) {
    Raise(Events(format_).rewardReceived, id_, AdReward{"reward", 1}, Info());
  }
  Raise(Events(format_).hidden, id_, Info());
}

// Reads the key when the answer is due, so one set shortly after Initialize still counts.
// Listeners are told of failure as well as success, and must look at the configuration.
void FinishInitializing() {
  State& state = PerWorld<State>();
  state.configuration.isSuccessfullyInitialized = !state.sdkKey.empty();
  if (state.sdkKey.empty()) Log::Warning("There will be no ads: the service settings hold no SDK key");
  state.onInitialized(state.configuration);
}

}  // namespace

void SetSdkKey(std::string key) { PerWorld<State>().sdkKey = std::move(key); }
void Initialize() { StartAsync(RunAfter(kAnswerSeconds, &FinishInitializing)); }
const AdConfiguration& Configuration() { return PerWorld<State>().configuration; }
Event<const AdConfiguration&>& OnInitialized() { return PerWorld<State>().onInitialized; }
AdEvents& Events(AdFormat format) { return At(PerWorld<State>().events, static_cast<int>(format)); }
AdScript& Script(AdFormat format) { return At(PerWorld<State>().scripts, static_cast<int>(format)); }

void Load(AdFormat format, const std::string& adUnitId) { Unit(format, adUnitId).Load(); }
bool IsReady(AdFormat format, const std::string& adUnitId) { return Unit(format, adUnitId).IsReady(); }
void Hide(AdFormat format, const std::string& adUnitId) { Unit(format, adUnitId).Hide(); }

void Show(AdFormat format, const std::string& adUnitId, std::string_view placement) {
  Unit(format, adUnitId).Show(placement);
}

void CreateView(AdFormat format, const std::string& adUnitId, AdViewPosition position) {
  Unit(format, adUnitId).position = position;
  if (format == AdFormat::Banner) Load(format, adUnitId);
}

void SetBackgroundColor(AdFormat format, const std::string& adUnitId, Color color) {
  Unit(format, adUnitId).backgroundColor = color;
}

}  // namespace Ads
}  // namespace platform::sdk
