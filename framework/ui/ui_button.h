// The framework's button: single, double, long and held presses, a guard against repeated clicks, and a
// press animation that scales a transform.
#pragma once

#include "framework/tween/itween.h"
#include "platform/scene/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Vandrel::UI {

enum class EButtonClickType {
  OnlySingleClick,
  OnlyDoubleClick,
  LongClick,  // a click, unless the press lasts long enough to be a long click
  Instant,    // every click at once, and a double click after the second
  Delayed,    // a double click, or a click once no second one has come
  Hold,       // a click, unless the press lasts long enough to be a hold
};

enum class EButtonMotion {
  Immediate,  // jumps down at the press and back at the release
  Normal,     // eases down at the press and back at the release
  Uniform,    // down and back at the press
  Late,       // down and back at the release
};

class IButton {
 public:
  virtual ~IButton() = default;
};

class IButtonAffect {
 public:
  virtual ~IButtonAffect() = default;
  virtual platform::Vector3 DefaultScale() const = 0;
  virtual void SetDefaultScale(platform::Vector3 scale) = 0;
  virtual bool IsAffectToSelf() const = 0;
  virtual platform::Transform* AffectObject() const = 0;
};

class UIButton : public platform::Button, public IButton, public IButtonAffect {
 public:
  static constexpr float DOUBLE_CLICK_TIME_INTERVAL = 0.2f;
  static constexpr float LONG_CLICK_TIME_INTERVAL = 0.5f;

  struct MotionData {
    static void Describe(platform::TypeBuilder<MotionData>& type);

    platform::Vector2 scale;  // of the default scale
    EButtonMotion motion = EButtonMotion::Normal;
    float durationDown = 0.1f;
    float durationUp = 0.1f;
    Interpolator interpolatorDown;
    Interpolator interpolatorUp;
  };

  using ButtonHoldEvent = platform::Event<float>;  // the seconds held

  static void Describe(platform::TypeBuilder<UIButton>& type);

  void OnPointerDown(const platform::PointerEvent& event) override;
  void OnPointerUp(const platform::PointerEvent& event) override;
  // Leaving the button ends the press, and no click follows.
  void OnPointerExit(const platform::PointerEvent& event) override;
  void OnPointerClick(const platform::PointerEvent& event) override;

  // A motion does not stop one that is still running.
  void MotionDown(const MotionData& data);
  void MotionUp(const MotionData& data);

  platform::Vector3 DefaultScale() const override { return _defaultScale; }
  void SetDefaultScale(platform::Vector3 scale) override { _defaultScale = scale; }
  bool IsAffectToSelf() const override { return isAffectToSelf; }
  platform::Transform* AffectObject() const override;

  bool IsRelease() const { return _isRelease; }
  bool IsPrevent() const { return _isPrevent; }  // the pointer left during this press

  // Times are seconds.
  EButtonClickType clickType = EButtonClickType::OnlySingleClick;
  bool allowMultipleClick = true;  // false: a single click switches the button off for timeDisableButton
  float timeDisableButton = 0.2f;
  float doubleClickInterval = DOUBLE_CLICK_TIME_INTERVAL;
  float longClickInterval = LONG_CLICK_TIME_INTERVAL;
  float delayDetectHold = 0.2f;  // always game time
  platform::Event<> onDoubleClick;
  platform::Event<> onLongClick;
  platform::Event<> onPointerUp;
  ButtonHoldEvent onHold;
  bool isMotion = false;
  bool ignoreTimeScale = false;
  bool isMotionUnableInteract = false;
  bool isAffectToSelf = true;  // the target graphic is scaled, and not affectObject
  platform::Ref<platform::Transform> affectObject;
  MotionData motionData{{0.92f, 0.92f}, EButtonMotion::Uniform};
  MotionData motionDataUnableInteract{{1.15f, 1.15f}, EButtonMotion::Late};

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  bool IsDetectSingleClick() const;
  bool IsDetectDoubleClick() const;
  bool IsDetectLongCLick() const { return clickType == EButtonClickType::LongClick; }
  bool IsDetectHold() const { return clickType == EButtonClickType::Hold; }

  float FrameTime() const;
  void ResetLongClick();
  void ResetHold();
  platform::Task<> IeExcuteLongClick();
  platform::Task<> IeExcuteHold();
  platform::Task<> IeExecute(platform::PointerEvent event);
  platform::Task<> IeDisableButton(float duration);

  const MotionData& CurrentMotion() const;
  platform::Vector3 PressedScale(const MotionData& data);
  void TweenDown(const MotionData& data);
  void TweenUp(const MotionData& data);
  platform::Task<> TweenDownAndUp(MotionData data);

  platform::RoutineHandle _routineLongClick;
  platform::RoutineHandle _routineHold;
  bool _clickedOnce = false;  // a click waits for its second
  bool _longClickDone = false;
  bool _holdDone = false;  // the press that has just ended was a hold
  bool _holding = false;
  float _doubleClickTimer = 0;
  float _longClickTimer = 0;
  float _holdTimer = 0;
  platform::Vector2 _endValue;
  TweenPtr _tweenDown;
  bool _isCompletePhaseDown = false;
  bool _isRelease = true;
  bool _isPrevent = false;
  platform::Vector3 _defaultScale;
};

class ITextLabel {
 public:
  virtual ~ITextLabel() = default;
  virtual platform::Text* Label() const = 0;
};

class UIButtonText : public UIButton, public ITextLabel {
 public:
  static void Describe(platform::TypeBuilder<UIButtonText>& type);

  platform::Text* Label() const override { return label; }

  platform::Ref<platform::Text> label;
};

}  // namespace Vandrel::UI
