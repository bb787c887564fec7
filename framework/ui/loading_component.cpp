/*
 * Runs a loading screen from the request until it destroys itself. Two strands work side by side:
 * Load fetches the scenes with their activation held back, while OnStep moves the bar along its
 * own clock and changes pictures and hints. They meet in _loadingOperation, which stays empty
 * until the first scene has been read, so a full bar still waits for a slow load. After that
 * Finish runs frame by frame until the screen has faded. Begin stores its state before it raises
 * or starts anything, as both strands read it.
 */
#include "framework/ui/loading_component.h"

#include "framework/util/collections.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/scene/routine.h"
#include "platform/scene/time.h"

using namespace platform;

namespace Vandrel::Loader {
namespace {

constexpr float kSlowUntil = 0.4f;  // of the bar
constexpr float kSlowdown = 3;

// A second draw makes a repeat less likely, and no more than that.
template <class T, class Shown>
T PickAnother(const std::vector<T>& choices, const Shown& shown) {
  const T choice = C::PickRandom(choices);
  // With four equally likely choices, a repeat falls from 1 in 4 to 1 in 16.
  return choice == shown ? C::PickRandom(choices) : choice;
}

}  // namespace

void ProcessSpinnerItem::Describe(TypeBuilder<ProcessSpinnerItem>& type) {
  type.Base<SpinnerItem>().Field("slider", &ProcessSpinnerItem::slider);
}

void LoadingComponent::Describe(TypeBuilder<LoadingComponent>& type) {
  using Self = LoadingComponent;
  type.Field("background", &Self::background)
      .Field("singleBackgroundSprite", &Self::singleBackgroundSprite)
      .Field("backgroundCollection", &Self::backgroundCollection)
      .Field("enableRandomBackground", &Self::enableRandomBackground)
      .Field("isAutoChangeBg", &Self::isAutoChangeBg)
      .Field("timeAutoChangeBg", &Self::timeAutoChangeBg)
      .Field("backgroundFadingSpeed", &Self::backgroundFadingSpeed)
      .Field("backgroundAnimator", &Self::backgroundAnimator)
      .Field("txtStatus", &Self::txtStatus)
      .Field("statusSchema", &Self::statusSchema)
      .Field("isHints", &Self::isHints)
      .Field("txtHints", &Self::txtHints)
      .Field("isChangeHintsWithTimer", &Self::isChangeHintsWithTimer)
      .Field("hintsLifeTime", &Self::hintsLifeTime)
      .Field("hintsCollection", &Self::hintsCollection)
      .Field("canvasGroup", &Self::canvasGroup)
      .Field("progressBar", &Self::progressBar)
      .Field("virtualLoadTime", &Self::virtualLoadTime)
      .Field("fadingAnimationSpeed", &Self::fadingAnimationSpeed)
      .Field("onBeginEvents", &Self::onBeginEvents)
      .Field("onFinishEvents", &Self::onFinishEvents)
      .Field("spinnerColor", &Self::spinnerColor)
      .Field("spinnerItem", &Self::spinnerItem)
      .Field("spinnerParent", &Self::spinnerParent)
      .Field("spinnerIndex", &Self::spinnerIndex)
      .Field("enableStatusLabel", &Self::enableStatusLabel)
      .Field("statusFont", &Self::statusFont)
      .Field("statusSize", &Self::statusSize)
      .Field("statusColor", &Self::statusColor)
      .Field("hintsFont", &Self::hintsFont)
      .Field("hintsColor", &Self::hintsColor)
      .Field("hintsFontSize", &Self::hintsFontSize)
      .Field("mainLoadingAnimator", &Self::mainLoadingAnimator)
      .Field("timeDelayDestroy", &Self::timeDelayDestroy);
}

void LoadingComponent::LoadScene(std::string sceneName, Condition funcWaiting,
                                 Condition funcWaitBeforeLoadScene, Action<> prepareActiveScene,
                                 const Event<>& onBeginEvent, const Event<>& onFinishEvent) {
  Begin({sceneName}, funcWaiting, funcWaitBeforeLoadScene, prepareActiveScene, onBeginEvent, onFinishEvent);
}

void LoadingComponent::LoadScene(std::string sceneName, std::string subScene, Condition funcWaiting,
                                 Condition funcWaitBeforeLoadScene, Action<> prepareActiveScene,
                                 const Event<>& onBeginEvent, const Event<>& onFinishEvent) {
  // The order counts: Load replaces the current scene with the first and adds the last beside it.
  Begin({sceneName, subScene}, funcWaiting, funcWaitBeforeLoadScene, prepareActiveScene, onBeginEvent,
        onFinishEvent);
}

void LoadingComponent::Begin(std::vector<std::string> scenes, Condition funcWaiting,
                             Condition funcWaitBeforeLoadScene, Action<> prepareActiveScene,
                             const Event<>& onBeginEvent, const Event<>& onFinishEvent) {
  processLoading = true;
  // The first scene is loaded in Single mode, which would otherwise take the screen away with the
  // old scene.
  KeepAcrossScenes(GetObject());
  _funcWaitBeforeLoadScene = std::move(funcWaitBeforeLoadScene);
  _prepareActiveScene = std::move(prepareActiveScene);
  _waitingComplete = std::move(funcWaiting);
  _onFinishAction = onFinishEvent;
  _isWaitingPrepareActiveScene = false;
  GetObject().SetActive(true);
  // The caller's listeners go first here; in Finish they go last.
  onBeginEvent();
  onBeginEvents();
  StartAsync(*this, Load(std::move(scenes)));
}

Task<> LoadingComponent::Load(std::vector<std::string> scenes) {
  while (_funcWaitBeforeLoadScene && !_funcWaitBeforeLoadScene()) co_await NextFrame();
  const auto load = Scenes::LoadAsync(scenes.front(), LoadMode::Single);
  // Holds the scene back, even when it is ready, until Finish lets it in.
  load->allowActivation = false;
  // Until it has been read: a sub-scene must not be left waiting behind a scene that failed.
  while (load->progress == 0) co_await NextFrame();
  // A failed load raises no finish event: _loadingOperation is still empty, so OnStep does not get
  // to Finish.
  if (!load->error.empty()) {
    Destroy(&GetObject());
    co_return;
  }
  // From here on OnStep may finish. There is no wait between this and the sub-scene's operation
  // below, so Finish can't see the first without the second.
  _loadingOperation = load;
  if (scenes.size() == 1) co_return;
  _loadingOperationSubScene = Scenes::LoadAsync(scenes.back(), LoadMode::Additive);
  _loadingOperationSubScene->allowActivation = false;
}

void LoadingComponent::OnCreate() {
  if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
  canvasGroup->SetAlpha(0);
}

void LoadingComponent::OnStart() {
  if (isHints) txtHints->SetText(C::PickRandom(hintsCollection));
  if (!enableRandomBackground) backgroundAnimator->SetEnabled(false);
  background->SetSprite(enableRandomBackground ? C::PickRandom(backgroundCollection)
                                               : singleBackgroundSprite);
  backgroundAnimator->speed = backgroundFadingSpeed;
  progressBar->SetValue(0);
}

void LoadingComponent::OnStep() {
  // The flag is shared by all screens, so one that merely lies in a scene stands still until some
  // load has begun.
  if (!processLoading) return;
  const float seconds = Time::Delta();
  AdvanceBar(seconds);
  // While the clock runs the screen fades in: at 2 a second, from 0 to 1 in half a second.
  if (_currentTimeLoading < virtualLoadTime) {
    canvasGroup->SetAlpha(canvasGroup->Alpha() + fadingAnimationSpeed * seconds);
  } else {
    // The exchange lets the action run once, though this branch is reached in many frames.
    if (_prepareActiveScene && !std::exchange(_isWaitingPrepareActiveScene, true)) _prepareActiveScene();
    // Asked again in each frame, also during the fade-out. While it says no, the return holds up
    // the fade, the pictures and the hints, but not the bar.
    if (_waitingComplete && !_waitingComplete()) return;
    if (_loadingOperation) Finish(seconds);
  }
  if (enableRandomBackground) ChangeBackground(seconds);
  if (isHints && isChangeHintsWithTimer) ChangeHint(seconds);
}

void LoadingComponent::AdvanceBar(float seconds) {
  if (progressBar->GetValue() < kSlowUntil) seconds /= kSlowdown;
  // Bar and clock get the same slowed seconds, so the clock runs out about when the bar reaches 1.
  // virtualLoadTime is a divisor here and must not be zero.
  progressBar->SetValue(progressBar->GetValue() + seconds * (1 / virtualLoadTime));
  _currentTimeLoading += seconds;
  txtStatus->SetText(Format(statusSchema, RoundToInt(progressBar->GetValue() * 100)));
}

void LoadingComponent::Finish(float seconds) {
  _loadingOperation->allowActivation = true;
  if (_loadingOperationSubScene) _loadingOperationSubScene->allowActivation = true;
  canvasGroup->SetAlpha(canvasGroup->Alpha() - fadingAnimationSpeed * seconds);
  if (canvasGroup->Alpha() <= 0) Destroy(&GetObject());
  // Passes once, in the first frame of the fade-out. Activation has been allowed by then but not
  // waited for, so listeners can't count on the new scene being in place.
  if (std::exchange(_onFinishInvoked, true)) return;
  onFinishEvents();
  _onFinishAction();
}

void LoadingComponent::ChangeBackground(float seconds) {
  // Without automatic change one picture is drawn, and clearing enableRandomBackground keeps
  // OnStep from coming here again.
  if (!isAutoChangeBg) {
    background->SetSprite(C::PickRandom(backgroundCollection));
    background->SetColor(Color::White());
    backgroundAnimator->SetEnabled(false);
    enableRandomBackground = false;
    return;
  }
  _currentTimeChangeBg += seconds;
  if (_currentTimeChangeBg < timeAutoChangeBg) return;
  // The timer runs on past its limit until the swap. With a limit of 5 the fade-out starts after 5
  // seconds, the picture changes once the animator has reached "bg_wait", and only then does the
  // count restart.
  if (backgroundAnimator->IsInState("bg_fadein")) {
    backgroundAnimator->Play("bg_fadeout");
  } else if (backgroundAnimator->IsInState("bg_wait")) {
    background->SetSprite(PickAnother(backgroundCollection, background->GetSprite()));
    _currentTimeChangeBg = 0;
  }
}

void LoadingComponent::ChangeHint(float seconds) {
  _currentHintsTime += seconds;
  if (_currentHintsTime < hintsLifeTime) return;
  txtHints->SetText(PickAnother(hintsCollection, txtHints->GetText()));
  // Starts from zero and drops the excess, so a hint stays for at least hintsLifeTime.
  _currentHintsTime = 0;
}

}  // namespace Vandrel::Loader
