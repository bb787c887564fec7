// The loading screen. It covers a scene change with a bar that runs on a clock of its own, with pictures and
// hints, then lets the scene in, fades out and destroys itself.
#pragma once

#include <string>
#include <vector>

#include "platform/core/task.h"
#include "platform/scene/scenes.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Vandrel::Loader {

using Condition = platform::Delegate<bool()>;

// Spinners are marks for whoever lays out a template; they do not move by themselves.
class SpinnerItem : public platform::Component {
 public:
  virtual void UpdateValue(float /*value*/) {}
};

class ProcessSpinnerItem : public SpinnerItem {
 public:
  static void Describe(platform::TypeBuilder<ProcessSpinnerItem>& type);

  platform::Ref<platform::Slider> slider;
};

class LoadingComponent : public platform::Component {
 public:
  static inline platform::Ref<LoadingComponent> instance;  // made by the last Loading::LoadScene
  static inline bool processLoading = false;               // set by the first load, for good

  static void Describe(platform::TypeBuilder<LoadingComponent>& type);

  // The load starts once `funcWaitBeforeLoadScene` holds. When the clock has run out, `prepareActiveScene`
  // runs, and the scene comes in once `funcWaiting` holds. Any of them may be empty. A scene that can't be
  // loaded is an error in the log, and the screen goes away.
  void LoadScene(std::string sceneName, Condition funcWaiting, Condition funcWaitBeforeLoadScene,
                 platform::Action<> prepareActiveScene, const platform::Event<>& onBeginEvent = {},
                 const platform::Event<>& onFinishEvent = {});
  // With a second scene loaded beside the first.
  void LoadScene(std::string sceneName, std::string subScene, Condition funcWaiting,
                 Condition funcWaitBeforeLoadScene, platform::Action<> prepareActiveScene,
                 const platform::Event<>& onBeginEvent = {}, const platform::Event<>& onFinishEvent = {});

  // Times are seconds of game time.
  platform::Ref<platform::Image> background;
  platform::Ref<platform::Sprite> singleBackgroundSprite;  // when enableRandomBackground is off
  std::vector<platform::Ref<platform::Sprite>> backgroundCollection;
  bool enableRandomBackground = true;
  bool isAutoChangeBg = false;
  float timeAutoChangeBg = 5;
  float backgroundFadingSpeed = 1;
  // Must lead by itself from "bg_fadeout" to "bg_wait", and from there to "bg_fadein".
  platform::Ref<platform::Animator> backgroundAnimator;
  platform::Ref<platform::Text> txtStatus;
  std::string statusSchema = "Loading {0}%";
  bool isHints = false;
  platform::Ref<platform::Text> txtHints;
  bool isChangeHintsWithTimer = false;
  float hintsLifeTime = 5;
  std::vector<std::string> hintsCollection;
  platform::Ref<platform::CanvasGroup> canvasGroup;  // its own when left empty
  platform::Ref<platform::Slider> progressBar;
  float virtualLoadTime = 2;       // the bar takes 1.8 times this, as it starts slowly
  float fadingAnimationSpeed = 2;  // alpha a second
  platform::Event<> onBeginEvents;
  platform::Event<> onFinishEvents;

  // Notes for whoever lays out the template. Nothing reads them while the game runs.
  platform::Color spinnerColor = platform::Color::White();
  platform::Ref<SpinnerItem> spinnerItem;
  platform::Ref<platform::Transform> spinnerParent;
  int spinnerIndex = 0;
  bool enableStatusLabel = false;
  platform::Ref<platform::Font> statusFont;
  float statusSize = 24;
  platform::Color statusColor = platform::Color::White();
  platform::Ref<platform::Font> hintsFont;
  platform::Color hintsColor = platform::Color::White();
  float hintsFontSize = 0;
  platform::Ref<platform::Animator> mainLoadingAnimator;
  float timeDelayDestroy = 1.5f;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnStep() override;

 private:
  void Begin(std::vector<std::string> scenes, Condition funcWaiting, Condition funcWaitBeforeLoadScene,
             platform::Action<> prepareActiveScene, const platform::Event<>& onBeginEvent,
             const platform::Event<>& onFinishEvent);
  platform::Task<> Load(std::vector<std::string> scenes);
  void AdvanceBar(float seconds);
  void Finish(float seconds);
  void ChangeBackground(float seconds);
  void ChangeHint(float seconds);

  float _currentTimeChangeBg = 0;
  float _currentHintsTime = 0;
  float _currentTimeLoading = 0;
  bool _onFinishInvoked = false;
  std::shared_ptr<platform::SceneOperation> _loadingOperation;
  std::shared_ptr<platform::SceneOperation> _loadingOperationSubScene;
  Condition _waitingComplete;
  Condition _funcWaitBeforeLoadScene;
  platform::Action<> _prepareActiveScene;
  bool _isWaitingPrepareActiveScene = false;  // that action has run
  platform::Event<> _onFinishAction;
};

}  // namespace Vandrel::Loader
