// On-screen sticks. A stick works in screen pixels: anchor it to the lower left corner of an unscaled canvas.
#pragma once

#include "framework/runtime/base_mono.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"

namespace Vandrel::UI {

class Joystick : public BaseMono {
 public:
  static void Describe(platform::TypeBuilder<Joystick>& type);

  platform::RectTransform& GetRectTransform() const { return platform::RectTransformOf(*this); }
  void OnSizeChanged() { GetRectTransform().SetSizeDelta(size); }

  // The driver calls these after it has updated the finger, the knob and the movement.
  virtual void OnFingerUp() {}
  virtual void OnFingerDown() {}
  virtual void OnFingerMove() {}

  platform::Ref<platform::RectTransform> knob;
  platform::Vector2 size{200, 200};          // half its width is the knob's reach
  const platform::Finger* Finger = nullptr;  // the one that steers
  platform::Vector2 MovementDelta;           // the knob's offset over its reach

 protected:
  Joystick() = default;

  // Puts the stick at a screen position, wholly on the screen.
  void ClampPosition(platform::Vector2 startPosition);
};

class FixedJoystick : public Joystick {
 public:
  static void Describe(platform::TypeBuilder<FixedJoystick>& type);
};

// Hidden until a finger lands, and then under that finger.
class FloatingJoystick : public Joystick {
 public:
  static void Describe(platform::TypeBuilder<FloatingJoystick>& type);

  void OnFingerUp() override;
  void OnFingerDown() override;

 protected:
  void OnStart() override;
};

// Feeds a stick with the first finger that lands anywhere, and walks over the ground plane by it.
class MovementInfluencedByJoystick : public BaseMono {
 public:
  static void Describe(platform::TypeBuilder<MovementInfluencedByJoystick>& type);

  platform::Ref<Joystick> joystick;
  float speed = 0;  // world units a second

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStep() override;

 private:
  void OnFingerDown(const platform::Finger& finger);
  void OnFingerUp(const platform::Finger& finger);
  void OnFingerMove(const platform::Finger& finger);
};

}  // namespace Vandrel::UI
