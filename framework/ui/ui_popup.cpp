/*
 * Runs a popup's life on screen: showing, waiting for a request to close, and hiding. Show
 * activates the object, starts the display motion and launches CloseOnRequest, which polls each
 * frame until a close button, the back button or a cancelled token ends a wait, and then has the
 * popup closed. Close starts the hide motion and a second task that deactivates the object once
 * that motion has set _canActuallyClose. Both directions share _wait and _motion, so starting one
 * replaces the other's task and tween.
 */
#include "framework/ui/ui_popup.h"

#include <algorithm>

#include "framework/tween/transform_tweens.h"
#include "framework/tween/tween_manager.h"
#include "framework/ui/popup_helper.h"
#include "framework/util/blank_button.h"
#include "platform/input/input.h"
#include "platform/scene/application.h"

using namespace platform;

namespace Vandrel::UI {
namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};

// Looks at direct children only and stops at the first with that name, so the result is null when
// that child lacks a T, even if a later namesake has one.
template <class T>
T* OnChild(const Component& parent, std::string_view name) {
  for (const SceneObject* child : parent.GetObject().Children()) {
    if (child->Name() == name) return child->GetComponent<T>();
  }
  return nullptr;
}

// The outcome of whichever wait ends first.
struct CloseRequest {
  bool made = false;
  // Null when that wait ended without an exception.
  std::exception_ptr failure;
};

// Turns the end of a wait, normal or by exception, into an entry in the request. The request is
// shared because this task can outlive CloseOnRequest, which StopWaiting may stop first.
template <class T>
Task<> Report(Task<T> wait, std::shared_ptr<CloseRequest> request) {
  std::exception_ptr failure;
  try {
    co_await wait;
  } catch (...) {
    failure = std::current_exception();
  }
  // The first wait to end wins; the other, cancelled afterwards, finds `made` set and changes
  // nothing.
  if (!request->made) *request = {true, failure};
}

}  // namespace

void UIPopup::Describe(TypeBuilder<UIPopup>& type) {
  type.Implements<IPopup>()
      .Field("uniqueId", &UIPopup::uniqueId)
      .Field("ignoreTimeScale", &UIPopup::ignoreTimeScale)
      .Field("onBeforeShow", &UIPopup::onBeforeShow)
      .Field("onAfterShow", &UIPopup::onAfterShow)
      .Field("onBeforeClose", &UIPopup::onBeforeClose)
      .Field("onAfterClose", &UIPopup::onAfterClose)
      .Field("closeByClickContainer", &UIPopup::closeByClickContainer)
      .Field("closeByClickBackground", &UIPopup::closeByClickBackground)
      .Field("closeByBackButton", &UIPopup::closeByBackButton)
      .Field("closeButtons", &UIPopup::closeButtons)
      .Field("motionAffectDisplay", &UIPopup::motionAffectDisplay)
      .Field("endValueDisplay", &UIPopup::endValueDisplay)
      .Field("positionToDisplay", &UIPopup::positionToDisplay)
      .Field("positionFromDisplay", &UIPopup::positionFromDisplay)
      .Field("durationDisplay", &UIPopup::durationDisplay)
      .Field("interpolatorDisplay", &UIPopup::interpolatorDisplay)
      .Field("motionAffectHide", &UIPopup::motionAffectHide)
      .Field("endValueHide", &UIPopup::endValueHide)
      .Field("positionToHide", &UIPopup::positionToHide)
      .Field("durationHide", &UIPopup::durationHide)
      .Field("interpolatorHide", &UIPopup::interpolatorHide);
}

RectTransform* UIPopup::BackgroundTransform() const { return OnChild<RectTransform>(*this, "Background"); }
CanvasGroup* UIPopup::BackgroundCanvasGroup() const { return OnChild<CanvasGroup>(*this, "Background"); }
RectTransform* UIPopup::ContainerTransform() const { return OnChild<RectTransform>(*this, "Container"); }
CanvasGroup* UIPopup::ContainerCanvasGroup() const { return OnChild<CanvasGroup>(*this, "Container"); }

// Show cancels and replaces a source created here beforehand, so one meant to close the popup must
// be fetched after Show.
CancellationSource& UIPopup::TokenSourceCheckPressButton() {
  if (!_tokenSourceCheckPressButton) _tokenSourceCheckPressButton.emplace();
  return *_tokenSourceCheckPressButton;
}

void UIPopup::OnEdited() {
  if (uniqueId.empty()) uniqueId = GetType().fullName;
  if (closeByClickBackground) OnCloseByClickBackgroundChanged();
  if (closeByClickContainer) OnCloseByClickContainerChanged();
}

void UIPopup::OnQuit() {
  if (_tokenSourceCheckPressButton) _tokenSourceCheckPressButton->Cancel();
}

// MotionDisplay returns to this scale when it only moves the container, as an earlier hide may
// have shrunk it.
void UIPopup::OnCreate() { _defaultContainerScale = Deref(ContainerTransform()).LocalScale(); }

void UIPopup::OnStep() {
  // Stays set until ActivePopup clears it at the next show.
  if (Input::KeyWentDown(Key::Back)) _backButtonPressed = true;
}

void UIPopup::Show(CancellationToken token) {
  // Ends a close still in progress; its DeactivateWhenHidden would otherwise live on and act again
  // at the next close.
  StopWaiting();
  // Taken before OnBeforeShow, so buttons that a listener adds there don't count for this show.
  auto buttons = GetClosePopupButtons();
  OnBeforeShow();
  ActivePopup();
  MotionDisplay();
  _tokenSourceCheckPressButton = CancellationSource::Linked({token});
  _wait = StartAsync(*this, CloseOnRequest(*_tokenSourceCheckPressButton, std::move(buttons)));
}

Task<> UIPopup::CloseOnRequest(CancellationSource source, std::vector<Ref<Button>> buttons) {
  const auto request = std::make_shared<CloseRequest>();
  StartAsync(*this, Report(PopupHelper::SelectButton(source.Token(), std::move(buttons)), request));
  if (closeByBackButton)
    StartAsync(*this, Report(PopupHelper::WaitForPressBackButton(this, source.Token()), request));
  // At least one frame passes even if a wait ends at once, so Show has stored the handle in _wait
  // before it is cleared below.
  do {
    co_await NextFrame();
  } while (!request->made);

  _wait = {};  // the close that follows must not stop this task
  source.Cancel();
  if (Application::IsPlaying()) Popup::Close(*this);
  // Rethrown only after the close, so a failed wait still takes the popup down; OnAfterShow is
  // then skipped.
  if (request->failure) std::rethrow_exception(request->failure);
  OnAfterShow();
}

void UIPopup::StopWaiting() {
  // Stopped before the cancel, since CloseOnRequest would take the cancelled waits for a request
  // to close.
  _wait.Stop();
  if (const auto source = std::exchange(_tokenSourceCheckPressButton, std::nullopt)) source->Cancel();
}

void UIPopup::Close() {
  StopWaiting();
  OnBeforeClose();
  MotionHide();
  ActuallyClose();
}

void UIPopup::ActuallyClose() { _wait = StartAsync(*this, DeactivateWhenHidden()); }

// Tests before it waits, so a hide motion that is already over costs no further frame.
Task<> UIPopup::DeactivateWhenHidden() {
  while (!_canActuallyClose) co_await NextFrame();
  DeActivePopup();
  OnAfterClose();
}

void UIPopup::ActivePopup() {
  _active = true;
  GetObject().SetActive(true);
  // The last hide left _canActuallyClose true; kept so, the next close would deactivate the popup
  // before its motion had run.
  _backButtonPressed = _canActuallyClose = false;
}

void UIPopup::DeActivePopup() {
  _active = false;
  GetObject().SetActive(false);
}

void UIPopup::UpdateSortingOrder(int sortingOrder) { Deref(GetCanvas()).SetSortingOrder(sortingOrder); }

void UIPopup::Rise() {
  if (CanvasGroup* background = BackgroundCanvasGroup()) background->SetAlpha(1);
}

void UIPopup::Collapse() {
  if (CanvasGroup* background = BackgroundCanvasGroup()) background->SetAlpha(0);
}

void UIPopup::MotionDisplay() {
  RectTransform& container = Deref(ContainerTransform());
  container.GetObject().SetActive(true);
  // With Scale or PositionAndScale the container grows around its centre; with Position it gets
  // its default scale back.
  const bool scales = motionAffectDisplay != EMotionAffect::Position;
  if (scales) container.SetPivot(kCentre);
  container.SetLocalScale(scales ? Vector3() : _defaultContainerScale);
  if (ConditionDisplayPosition()) container.SetLocalPosition(Vector3(positionFromDisplay));
  Animate(motionAffectDisplay, endValueDisplay, positionToDisplay, durationDisplay, interpolatorDisplay,
          {this, [this] { Deref(ContainerCanvasGroup()).blocksRaycasts = true; }});
}

void UIPopup::MotionHide() {
  if (motionAffectHide != EMotionAffect::Position) Deref(ContainerTransform()).SetPivot(kCentre);
  Animate(motionAffectHide, endValueHide, positionToHide, durationHide, interpolatorHide,
          {this, [this] {
             Deref(ContainerTransform()).GetObject().SetActive(false);
             _canActuallyClose = true;
           }});
}

void UIPopup::Animate(EMotionAffect affect, Vector2 scale, Vector2 position, float duration,
                      const Interpolator& ease, TweenCallback onComplete) {
  // Two running motions would both write the container's scale or position.
  if (_motion) _motion->Kill();
  // Keeps clicks off the container while it moves. Only the display motion's callback turns this
  // on again, so it stays off after a hide.
  Deref(ContainerCanvasGroup()).blocksRaycasts = false;
  RectTransform* container = ContainerTransform();
  const auto scaling = [&] {
    return TweenExtension::TweenLocalScale(container, Vector3(scale), duration)->SetEase(ease);
  };
  const auto moving = [&] {
    return TweenExtension::TweenLocalPosition(container, Vector3(position), duration)->SetEase(ease);
  };
  // Both tweens are joined to one sequence, so they run side by side and onComplete fires once for
  // the pair.
  if (affect == EMotionAffect::PositionAndScale) {
    const auto both = TweenManager::Sequence();
    both->Join(scaling());
    both->Join(moving());
    _motion = both;
  } else {
    _motion = affect == EMotionAffect::Scale ? scaling() : moving();
  }
  _motion->OnComplete(std::move(onComplete))->Play();
}

Vector2 UIPopup::TakeContainerPosition() {
  RectTransform& container = Deref(ContainerTransform());
  const Vector2 position(container.LocalPosition());
  container.SetLocalPosition({});
  return position;
}

void UIPopup::ClearPosition() {
  positionToDisplay = positionFromDisplay = {};
  // Called to move the container to the origin; the returned position isn't needed.
  TakeContainerPosition();
}

void UIPopup::ClearHidePosition() {
  positionToHide = {};
  TakeContainerPosition();
}

void UIPopup::OnCloseByClickBackgroundChanged() {
  SetClosesByClick(Deref(BackgroundTransform()), closeByClickBackground);
}

void UIPopup::OnCloseByClickContainerChanged() {
  SetClosesByClick(Deref(ContainerTransform()), closeByClickContainer);
}

void UIPopup::SetClosesByClick(RectTransform& part, bool closes) {
  Button* button = part.GetComponent<Button>();
  if (closes) {
    if (!button) button = C::AddBlankButtonComponent(&part.GetObject());
    // OnEdited applies the option again at each edit, so a button already listed must not be added
    // twice.
    if (std::find(closeButtons.begin(), closeButtons.end(), button) == closeButtons.end())
      closeButtons.push_back(button);
  } else if (button) {
    // Leaves the list before it is destroyed, or closeButtons would hand a dead button to the next
    // show.
    std::erase(closeButtons, button);
    DestroyImmediate(button);
  }
}

}  // namespace Vandrel::UI
