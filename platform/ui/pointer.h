// Fingers as the UI sees them. An event goes to the enabled handlers of the graphic that was hit, or else to
// those of its nearest ancestor that has any.
#pragma once

#include "platform/math/vector.h"

namespace platform {

// Screen pixels.
struct PointerEvent {
  int pointerId = 0;
  Vector2 position;
  Vector2 delta;  // since the last frame
  Vector2 pressPosition;
};

// A tap is enter, down, up, click, exit. A press that is canceled or becomes a parent's drag is exit, up.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  // To the handler that was pressed, wherever the finger is by now.
  virtual void OnPointerUp(const PointerEvent&) {}
  // Only when it was lifted over the handler that it pressed.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnWheel(Vector2 /*notches*/) {}
};

// Turns this frame's fingers into events. The frame loop calls it after the input step.
void DispatchPointerEvents();

}  // namespace platform
