/*
 * Adds double click, long click, hold and a scale animation to the platform's button. A press
 * clears the old state and starts the timing routines; the release stops them but leaves a mark if
 * a long click or hold took place, and the click that follows is then swallowed. Other clicks go
 * to IeExecute, which sorts single from double. The handlers count on the order down, up, click,
 * with an exit standing in for the release. Whatever cuts a press short, OnDisable must bring
 * flags, timers and scale back to rest.
 */
#include "framework/ui/ui_button.h"

#include "framework/tween/transform_tweens.h"
#include "platform/core/registry.h"
#include "platform/scene/time.h"

using namespace platform;

namespace Vandrel::UI {

void UIButton::MotionData::Describe(TypeBuilder<MotionData>& type) {
  type.Field("scale", &MotionData::scale)
      .Field("motion", &MotionData::motion)
      .Field("durationDown", &MotionData::durationDown)
      .Field("durationUp", &MotionData::durationUp)
      .Field("interpolatorDown", &MotionData::interpolatorDown)
      .Field("interpolatorUp", &MotionData::interpolatorUp);
}

void UIButton::Describe(TypeBuilder<UIButton>& type) {
  type.Base<Button>()
      .Implements<IButton>()
      .Implements<IButtonAffect>()
      .Field("clickType", &UIButton::clickType)
      .Field("allowMultipleClick", &UIButton::allowMultipleClick)
      .Field("timeDisableButton", &UIButton::timeDisableButton)
      .Field("doubleClickInterval", &UIButton::doubleClickInterval)
      .Field("longClickInterval", &UIButton::longClickInterval)
      .Field("delayDetectHold", &UIButton::delayDetectHold)
      .Field("onDoubleClick", &UIButton::onDoubleClick)
      .Field("onLongClick", &UIButton::onLongClick)
      .Field("onPointerUp", &UIButton::onPointerUp)
      .Field("onHold", &UIButton::onHold)
      .Field("isMotion", &UIButton::isMotion)
      .Field("ignoreTimeScale", &UIButton::ignoreTimeScale)
      .Field("isMotionUnableInteract", &UIButton::isMotionUnableInteract)
      .Field("isAffectToSelf", &UIButton::isAffectToSelf)
      .Field("affectObject", &UIButton::affectObject)
      .Field("motionData", &UIButton::motionData)
      .Field("motionDataUnableInteract", &UIButton::motionDataUnableInteract);
}

void UIButtonText::Describe(TypeBuilder<UIButtonText>& type) {
  type.Base<UIButton>().Implements<ITextLabel>().Field("label", &UIButtonText::label);
}

// Delayed is left out although it can end in a single click: IeExecute raises that one itself,
// once the time for a second click is over.
bool UIButton::IsDetectSingleClick() const {
  return clickType != EButtonClickType::OnlyDoubleClick && clickType != EButtonClickType::Delayed;
}

// Instant counts as both, so a double click there raises two single clicks and then the double
// one.
bool UIButton::IsDetectDoubleClick() const {
  return !IsDetectSingleClick() || clickType == EButtonClickType::Instant;
}

float UIButton::FrameTime() const { return ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta(); }

Transform* UIButton::AffectObject() const {
  if (!isAffectToSelf) return affectObject;
  return targetGraphic ? &targetGraphic->GetTransform() : nullptr;
}

void UIButton::OnCreate() {
  Button::OnCreate();
  // Taken once, at creation. Releases and OnDisable return to this scale, and the pressed scale is
  // worked out from it.
  if (const Transform* affected = AffectObject()) _defaultScale = affected->LocalScale();
}

void UIButton::OnDisable() {
  Button::OnDisable();
  // The stopped routines can no longer tidy up after themselves, so the lines below do it. Without
  // SetInteractable, a button disabled during its pause would stay switched off.
  StopAllRoutines(*this);
  if (_tweenDown) _tweenDown->Kill();
  ResetLongClick();
  ResetHold();
  SetInteractable(true);
  _clickedOnce = false;
  _doubleClickTimer = 0;
  if (Transform* affected = AffectObject()) affected->SetLocalScale(_defaultScale);
}

void UIButton::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  _isRelease = _isPrevent = false;
  // The click that would have cleared these does not come when the last press ended on a switched-off button.
  ResetLongClick();
  ResetHold();
  if (IsDetectLongCLick() && Interactable()) _routineLongClick = StartRoutine(*this, IeExcuteLongClick());
  if (IsDetectHold() && Interactable()) _routineHold = StartRoutine(*this, IeExcuteHold());
  if (isMotion) MotionDown(CurrentMotion());
}

void UIButton::OnPointerUp(const PointerEvent& event) {
  // An exit has already ended the press, so the real release that comes after it is ignored.
  if (_isRelease) return;
  Button::OnPointerUp(event);
  _isRelease = true;
  _routineLongClick.Stop();
  _routineHold.Stop();
  // The click arrives after the release and needs to know of the hold, so the running state is
  // handed over to _holdDone.
  _holdDone = std::exchange(_holding, false);
  onPointerUp();
  // A listener may just have disabled the button; OnDisable has then restored the scale.
  if (isMotion && IsActiveAndEnabled()) MotionUp(CurrentMotion());
}

void UIButton::OnPointerExit(const PointerEvent& event) {
  if (_isRelease) return;
  Button::OnPointerExit(event);
  _isPrevent = true;
  // Comes before OnPointerUp, which would otherwise turn a running hold into _holdDone.
  ResetLongClick();
  ResetHold();
  OnPointerUp(event);
}

void UIButton::OnPointerClick(const PointerEvent& event) {
  if ((_isRelease && _isPrevent) || !Interactable()) return;
  if (IsDetectHold() && _holdDone) return ResetHold();
  if (IsDetectLongCLick() && _longClickDone) return ResetLongClick();
  StartRoutine(*this, IeExecute(event));
}

void UIButton::ResetLongClick() {
  _longClickDone = false;
  _longClickTimer = 0;
  _routineLongClick.Stop();
}

void UIButton::ResetHold() {
  _holdDone = _holding = false;
  _holdTimer = 0;
  _routineHold.Stop();
}

Task<> UIButton::IeExcuteLongClick() {
  while (_longClickTimer < longClickInterval) {
    _longClickTimer += FrameTime();
    co_await NextFrame();
  }
  // Set before the listeners run: if one of them disables the button, OnDisable clears it again.
  _longClickDone = true;
  // The button may have been switched off during the wait, so this is asked again.
  if (IsInteractable() && IsDetectLongCLick()) onLongClick();
}

Task<> UIButton::IeExcuteHold() {
  // A release within this delay leaves _holding false, and the press still counts as a click.
  co_await WaitForSeconds(delayDetectHold);
  _holding = true;
  // Has no end of its own: the release, an exit or OnDisable stops it. The time passed to onHold
  // starts after the delay, not at the press.
  for (;;) {
    _holdTimer += FrameTime();
    if (IsInteractable() && IsDetectHold()) onHold(_holdTimer);
    co_await NextFrame();
  }
}

// The event is taken by value because the routine outlives the call that started it.
Task<> UIButton::IeExecute(PointerEvent event) {
  if (IsDetectSingleClick()) Button::OnPointerClick(event);
  if (!IsActiveAndEnabled()) co_return;  // a listener has put the button away
  if (clickType == EButtonClickType::OnlySingleClick && !allowMultipleClick && Interactable()) {
    StartRoutine(*this, IeDisableButton(timeDisableButton));
  }
  if (!IsDetectDoubleClick()) co_return;

  // The second click only clears the flag: the first one's routine is waiting for that.
  _clickedOnce = !_clickedOnce && _doubleClickTimer < doubleClickInterval;
  if (!_clickedOnce) co_return;
  co_await NextFrame();
  while (_clickedOnce && _doubleClickTimer < doubleClickInterval) {
    _doubleClickTimer += FrameTime();
    co_await NextFrame();
  }
  // With an interval of 0.3 and a second click after 0.2, that click clears the flag, the loop
  // ends with the timer below 0.3, and this is a double click. With no second click the timer
  // reaches 0.3 and inTime is false.
  const bool inTime = std::exchange(_doubleClickTimer, 0.0f) < doubleClickInterval;
  _clickedOnce = false;
  if (inTime) {
    if (IsInteractable() && IsDetectDoubleClick()) onDoubleClick();
  } else if (clickType == EButtonClickType::Delayed) {
    Button::OnPointerClick(event);
  }
}

Task<> UIButton::IeDisableButton(float duration) {
  SetInteractable(false);
  co_await WaitForSeconds(duration);
  SetInteractable(true);
}

const UIButton::MotionData& UIButton::CurrentMotion() const {
  return !Interactable() && isMotionUnableInteract ? motionDataUnableInteract : motionData;
}

Vector3 UIButton::PressedScale(const MotionData& data) {
  // Starts from the default scale and not the current one, so quick presses don't add up: 0.9 on a
  // default of 2 gives 1.8 however often it is pressed.
  _endValue = Scale(Vector2(_defaultScale), data.scale);
  return Vector3(_endValue);
}

void UIButton::MotionDown(const MotionData& data) {
  switch (data.motion) {
    case EButtonMotion::Immediate: return Deref(AffectObject()).SetLocalScale(PressedScale(data));
    case EButtonMotion::Normal: return TweenDown(data);
    // Uniform plays both halves from the press, so MotionUp has nothing left to do for it; Late
    // plays both from the release.
    case EButtonMotion::Uniform: return void(StartAsync(*this, TweenDownAndUp(data)));
    case EButtonMotion::Late: return;
  }
}

void UIButton::MotionUp(const MotionData& data) {
  switch (data.motion) {
    case EButtonMotion::Immediate: return Deref(AffectObject()).SetLocalScale(_defaultScale);
    case EButtonMotion::Normal: return TweenUp(data);
    case EButtonMotion::Uniform: return;
    case EButtonMotion::Late: return void(StartAsync(*this, TweenDownAndUp(data)));
  }
}

void UIButton::TweenDown(const MotionData& data) {
  // Cleared before the tween starts, or TweenDownAndUp would take the end of an earlier press for
  // this one's.
  _isCompletePhaseDown = false;
  // Kept so that OnDisable can kill it before it restores the scale.
  _tweenDown = TweenExtension::TweenLocalScale(AffectObject(), PressedScale(data), data.durationDown);
  _tweenDown->SetEase(data.interpolatorDown)
      ->OnComplete({this, [this] { _isCompletePhaseDown = true; }})
      ->Play();
}

void UIButton::TweenUp(const MotionData& data) {
  TweenExtension::TweenLocalScale(AffectObject(), _defaultScale, data.durationUp)
      ->SetEase(data.interpolatorUp)
      ->Play();
}

// Holds its own copy of the data, which is needed again after the wait.
Task<> UIButton::TweenDownAndUp(MotionData data) {
  TweenDown(data);
  co_await WaitUntil([this] { return _isCompletePhaseDown; });
  TweenUp(data);
}

}  // namespace Vandrel::UI
