/*
 * Turns a finger on the screen into movement through a joystick widget. The movement component
 * listens to the input events, gives the joystick its finger, places the knob and stores the push
 * as MovementDelta, which its step then reads to move the object. The joystick's finger is the
 * shared state: while it is set, other fingers are ignored. A floating joystick also appears where
 * the finger lands and hides when it lifts.
 */
#include "framework/ui/joystick.h"

#include "framework/runtime/my_input.h"
#include "platform/core/registry.h"
#include "platform/scene/screen.h"
#include "platform/scene/time.h"

using namespace platform;

namespace Vandrel::UI {

void Joystick::Describe(TypeBuilder<Joystick>& type) {
  type.Base<BaseMono>().Field("knob", &Joystick::knob).Field("size", &Joystick::size);
}

// Keeps the middle of the widget half its size away from each edge. With a width of 200 on a
// screen 1920 wide, an x of 50 becomes 100 and one of 1900 becomes 1820.
void Joystick::ClampPosition(Vector2 startPosition) {
  const Vector2 low = size / 2;
  const Vector2 high = Screen::Size() - low;
  GetRectTransform().SetAnchoredPosition(
      {Clamp(startPosition.x, low.x, high.x), Clamp(startPosition.y, low.y, high.y)});
}

void FixedJoystick::Describe(TypeBuilder<FixedJoystick>& type) { type.Base<Joystick>(); }

void FloatingJoystick::Describe(TypeBuilder<FloatingJoystick>& type) { type.Base<Joystick>(); }

void FloatingJoystick::OnStart() {
  // A finger may have claimed the joystick before its start, and then it has to stay visible.
  if (!Finger) GetObject().SetActive(false);
}

void FloatingJoystick::OnFingerDown() {
  GetObject().SetActive(true);
  // Relies on the caller having set Finger before this hook runs.
  ClampPosition(Deref(Finger).position);
}

void FloatingJoystick::OnFingerUp() { GetObject().SetActive(false); }

void MovementInfluencedByJoystick::Describe(TypeBuilder<MovementInfluencedByJoystick>& type) {
  type.Base<BaseMono>()
      .Field("joystick", &MovementInfluencedByJoystick::joystick)
      .Field("speed", &MovementInfluencedByJoystick::speed);
}

void MovementInfluencedByJoystick::OnEnabled() {
  MyInput::FingerDownEvent += {this, &MovementInfluencedByJoystick::OnFingerDown};
  MyInput::FingerUpEvent += {this, &MovementInfluencedByJoystick::OnFingerUp};
  MyInput::FingerMoveEvent += {this, &MovementInfluencedByJoystick::OnFingerMove};
  // A finger that lifted while nobody listened would steer for ever.
  if (joystick && joystick->Finger && joystick->Finger->ended) OnFingerUp(*joystick->Finger);
}

// The joystick keeps its finger here; OnEnabled releases it if it has ended by then.
void MovementInfluencedByJoystick::OnDisabled() {
  MyInput::FingerDownEvent -= {this, &MovementInfluencedByJoystick::OnFingerDown};
  MyInput::FingerUpEvent -= {this, &MovementInfluencedByJoystick::OnFingerUp};
  MyInput::FingerMoveEvent -= {this, &MovementInfluencedByJoystick::OnFingerMove};
}

// The first finger down owns the joystick until it lifts. Fingers are told apart by address.
void MovementInfluencedByJoystick::OnFingerDown(const Finger& finger) {
  if (joystick->Finger) return;
  joystick->Finger = &finger;
  joystick->MovementDelta = {};
  joystick->OnFingerDown();
}

void MovementInfluencedByJoystick::OnFingerUp(const Finger& finger) {
  if (&finger != joystick->Finger) return;
  // Cleared before the hook runs, so the hook finds the joystick already free.
  joystick->Finger = nullptr;
  joystick->knob->SetAnchoredPosition({});
  joystick->MovementDelta = {};
  joystick->OnFingerUp();
}

void MovementInfluencedByJoystick::OnFingerMove(const Finger& finger) {
  if (&finger != joystick->Finger) return;
  const float reach = joystick->size.x / 2;
  Vector2 offset = finger.position - joystick->GetRectTransform().AnchoredPosition();
  // Holds the knob within a circle: with a reach of 100, an offset of (300, 400) is 500 long and
  // becomes (60, 80), which gives a delta of (0.6, 0.8).
  if (offset.Magnitude() > reach) offset = offset.Normalized() * reach;
  joystick->knob->SetAnchoredPosition(offset);
  // The delta is at most about 1 long, and a joystick without width gives none instead of dividing
  // by zero.
  joystick->MovementDelta = reach > 0 ? offset / reach : Vector2();
  joystick->OnFingerMove();
}

void MovementInfluencedByJoystick::OnStep() {
  Transform& transform = GetTransform();
  // Scaled by the frame time, so the speed does not depend on the frame rate; half a push gives
  // half the speed.
  const Vector2 step = joystick->MovementDelta * speed * Time::Delta();
  const Vector3 target = transform.Position() + Vector3(step.x, 0, step.y);
  // Turns before moving, because once the object stands on the target there is no direction left
  // to face.
  transform.LookAt(target);
  transform.SetPosition(target);
}

}  // namespace Vandrel::UI
