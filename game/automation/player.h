// Plays the running world without a window, through the same finger events as a person, and steps its frames.
// Points are in the world; the main camera turns them into screen positions.
#pragma once

#include "platform/core/delegate.h"
#include "platform/input/input.h"
#include "platform/math/vector.h"

namespace game {

class Player {
 public:
  // A whole move: press, drag, a short pause, release, and `seconds` for the pin to land and ropes to clear.
  void Move(platform::Vector3 from, platform::Vector3 to, double seconds = 1);

  // Each of these three runs at least one frame.
  void Press(platform::Vector3 point);
  void DragTo(platform::Vector3 point);
  void Release();

  void Step();
  void Wait(double seconds);
  // False when `seconds` pass first.
  bool WaitUntil(const platform::Delegate<bool()>& condition, double seconds = 10);

  // Pixels from the lower left corner.
  static platform::Vector2 ToScreen(platform::Vector3 point);

  double frameTime = 1.0 / 60;
  float speed = 10;  // Of a drag, in world units a second.
  float wobble = 0;  // How far the finger strays from its way, and from the point where it should end.
  platform::ContactId contact = 0;
  platform::Event<> afterFrame;

 private:
  void Aim(platform::Vector3 point);

  platform::Vector3 aim_;
  platform::Vector2 finger_;
  double clock_ = 0;
};

}  // namespace game
