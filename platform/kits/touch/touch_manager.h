// Turns the input's fingers into scene-wide finger events, and lets them pick and drag objects.
#pragma once

#include <vector>

#include "platform/core/delegate.h"
#include "platform/input/input.h"
#include "platform/scene/component.h"

namespace platform::touch {

class SelectableByFinger;

struct TouchFinger {
  // The mouse pointer while no button is down. It only ever gets update events.
  static constexpr int kHoverIndex = -42;

  // The point under the finger, `depth` in front of the main camera.
  Vector3 WorldPosition(float depth) const;

  int index = 0;
  Vector2 screenPosition;
};

Event<const TouchFinger&>& OnFingerDown();
// Once a frame, also in the frames in which the finger lands and lifts.
Event<const TouchFinger&>& OnFingerUpdate();
Event<const TouchFinger&>& OnFingerUp();

// One in a scene. A finger that lands on the UI picks nothing. A finger whose source is switched off ends,
// and does not come back when the source does.
class TouchManager : public Component {
 public:
  static void Describe(TypeBuilder<TouchManager>& type);

  bool useTouch = true;
  bool useMouse = true;
  bool useSimulatedFingers = true;  // The mouse's hover finger.

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateStep() override;

 private:
  friend void RegisterTouch();

  struct Tracked {
    ContactId contact;
    TouchFinger finger;
    Ref<SelectableByFinger> held;
    bool ended = false;
  };

  bool Accepts(ContactId contact) const { return contact == kMouseContact ? useMouse : useTouch; }
  void ReadFingers();
  void Follow(Tracked& tracked, const Finger* source);
  void ReleaseEnded();

  std::vector<Tracked> tracked_;
};

void RegisterTouch();

}  // namespace platform::touch
