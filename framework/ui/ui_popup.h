// The base of the manager's popups. Its scene object has a canvas, and two children with canvas groups:
// "Background", which dims what lies beneath, and "Container", which moves in and out.
#pragma once

#include <optional>

#include "framework/tween/itween.h"
#include "framework/ui/popup.h"
#include "platform/scene/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace Vandrel::UI {

enum class EMotionAffect { Scale, Position, PositionAndScale };

class UIPopup : public platform::Component, public IPopup {
 public:
  static void Describe(platform::TypeBuilder<UIPopup>& type);

  const std::string& Id() const override { return uniqueId; }
  platform::SceneObject& GetObject() const override { return Component::GetObject(); }
  bool Active() const override { return _active; }
  bool BackButtonPressed() const override { return _backButtonPressed; }
  platform::Canvas* GetCanvas() const override { return GetComponent<platform::Canvas>(); }

  void Show(platform::CancellationToken token) override;
  virtual std::vector<platform::Ref<platform::Button>> GetClosePopupButtons() const { return closeButtons; }
  void Close() override;
  void UpdateSortingOrder(int sortingOrder) override;
  void Refresh() override {}
  void ActivePopup() final;
  void DeActivePopup() final;
  void Rise() override;
  void Collapse() override;

  bool CloseByBackButton() const { return closeByBackButton; }
  bool CloseByClickBackground() const { return closeByClickBackground; }
  bool CloseByClickContainer() const { return closeByClickContainer; }
  // Each is null when the template lacks it.
  platform::GraphicRaycaster* GetGraphicRaycaster() const {
    return GetComponent<platform::GraphicRaycaster>();
  }
  platform::RectTransform* BackgroundTransform() const;
  platform::CanvasGroup* BackgroundCanvasGroup() const;
  platform::RectTransform* ContainerTransform() const;
  platform::CanvasGroup* ContainerCanvasGroup() const;
  // Cancelling it closes the popup as a close button would.
  platform::CancellationSource& TokenSourceCheckPressButton();

  // For authoring. Each Save keeps where the container is and moves it back to the origin.
  void SaveFromPosition() { positionFromDisplay = TakeContainerPosition(); }
  void SaveToPosition() { positionToDisplay = TakeContainerPosition(); }
  void SaveHideToPosition() { positionToHide = TakeContainerPosition(); }
  void ClearPosition();
  void ClearHidePosition();
  bool ConditionDisplayPosition() const { return motionAffectDisplay != EMotionAffect::Scale; }
  bool ConditionHidePosition() const { return motionAffectHide != EMotionAffect::Scale; }
  // Give the child a close button, or take it away, as the option now says.
  void OnCloseByClickBackgroundChanged();
  void OnCloseByClickContainerChanged();

  std::string uniqueId;          // the type's name when left empty
  bool ignoreTimeScale = false;  // without effect: the motions always run in real time
  platform::Event<> onBeforeShow;
  platform::Event<> onAfterShow;  // when the show is over: just after the popup's own request to close
  platform::Event<> onBeforeClose;
  platform::Event<> onAfterClose;
  bool closeByClickContainer = false;
  bool closeByClickBackground = false;
  bool closeByBackButton = false;
  std::vector<platform::Ref<platform::Button>> closeButtons;
  EMotionAffect motionAffectDisplay = EMotionAffect::Scale;
  platform::Vector2 endValueDisplay{1, 1};
  platform::Vector2 positionToDisplay;
  platform::Vector2 positionFromDisplay;
  float durationDisplay = 0.25f;
  Interpolator interpolatorDisplay;
  EMotionAffect motionAffectHide = EMotionAffect::Scale;
  platform::Vector2 endValueHide;
  platform::Vector2 positionToHide;
  float durationHide = 0.25f;
  Interpolator interpolatorHide;

 protected:
  UIPopup() = default;

  // Deactivates the popup once its hide motion is over.
  virtual void ActuallyClose();
  virtual void OnBeforeShow() { onBeforeShow(); }
  virtual void OnAfterShow() { onAfterShow(); }
  virtual void OnBeforeClose() { onBeforeClose(); }
  virtual void OnAfterClose() { onAfterClose(); }
  virtual void MotionDisplay();
  virtual void MotionHide();

  void OnEdited() override;
  void OnCreate() override;
  void OnStep() override;
  void OnQuit() override;

  bool _canActuallyClose = false;

 private:
  platform::Task<> CloseOnRequest(platform::CancellationSource source,
                                  std::vector<platform::Ref<platform::Button>> buttons);
  platform::Task<> DeactivateWhenHidden();
  void StopWaiting();
  void Animate(EMotionAffect affect, platform::Vector2 scale, platform::Vector2 position, float duration,
               const Interpolator& ease, TweenCallback onComplete);
  platform::Vector2 TakeContainerPosition();
  void SetClosesByClick(platform::RectTransform& part, bool closes);

  bool _active = false;
  bool _backButtonPressed = false;
  platform::Vector3 _defaultContainerScale;
  std::optional<platform::CancellationSource> _tokenSourceCheckPressButton;
  // What the popup is waiting for and how it is moving. A show and a close each replace the other's.
  platform::RoutineHandle _wait;
  TweenPtr _motion;
};

}  // namespace Vandrel::UI
