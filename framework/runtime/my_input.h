// The touch relay: the input system's finger callbacks as events that any code may join at any time.
// The hub's start-up hook makes the one relay.
#pragma once

#include "framework/runtime/base_mono.h"
#include "platform/input/input.h"

namespace Vandrel {

class MyInput final : public BaseMono {
 public:
  static void Describe(platform::TypeBuilder<MyInput>& type);

  static inline platform::Event<const platform::Finger&> FingerDownEvent, FingerUpEvent, FingerMoveEvent;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void OnFingerDown(const platform::Finger& finger) { FingerDownEvent(finger); }
  void OnFingerUp(const platform::Finger& finger) { FingerUpEvent(finger); }
  void OnFingerMove(const platform::Finger& finger) { FingerMoveEvent(finger); }
};

}  // namespace Vandrel
