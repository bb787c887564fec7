/*
 * Turns each finger's state into handler calls, keeping one Press per finger index from frame to
 * frame. When a finger lands, the hit graphic and its ancestors are searched separately for a
 * pointer handler and a drag handler, and both are remembered until the next landing. Later frames
 * first try the drag, which may take the press away, then update what the finger is over, and last
 * deal with the release. Handlers may destroy objects, so targets are held as Ref and tested
 * before each call.
 */
#include "platform/ui/pointer.h"

#include <algorithm>
#include <array>

#include "platform/core/log.h"
#include "platform/core/per_world.h"
#include "platform/input/input.h"
#include "platform/scene/screen.h"
#include "platform/ui/canvas_stack.h"
#include "platform/ui/graphic.h"

namespace platform {
namespace {

constexpr float kDragThreshold = 0.02f;  // of the screen's shorter side

// The scene objects that one finger has to do with.
struct Press {
  Ref<SceneObject> over;
  Ref<SceneObject> pressed;
  Ref<SceneObject> dragged;
  bool dragging = false;
};

struct Presses {
  std::array<Press, Input::kMaxFingers> byFinger;
};

template <class Handler>
Handler* AsEnabled(Component* component) {
  // The handler interfaces are no components themselves, so this casts sideways to another base of
  // the same object.
  return component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler>
SceneObject* HandlerOf(const Graphic* graphic) {
  for (const Transform* at = graphic ? &graphic->GetTransform() : nullptr; at; at = at->Parent()) {
    for (Component* component : at->GetObject().Components()) {
      if (AsEnabled<Handler>(component)) return &at->GetObject();
    }
  }
  return nullptr;
}

// By index, and checking the target each time: a handler may do anything to the scene.
template <class Handler, class Parameter, class Argument>
void Send(Ref<SceneObject> target, void (Handler::*hook)(Parameter), const Argument& argument) {
  // The target is a copy, so the loop keeps it even when the press is cleared meanwhile.
  for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
    if (Handler* handler = AsEnabled<Handler>(target->Components()[i]))
      Guarded([&] { (handler->*hook)(argument); });
  }
}

void MoveOver(Press& press, Ref<SceneObject> over, const PointerEvent& event) {
  if (over.Get() == press.over.Get()) return;
  // The new object is stored before either call, so handlers run with the press already up to
  // date.
  Send(std::exchange(press.over, over), &IPointerHandler::OnPointerExit, event);
  Send(over, &IPointerHandler::OnPointerEnter, event);
}

void Abandon(Press& press, const PointerEvent& event) {
  MoveOver(press, nullptr, event);
  // Clearing `pressed` is what prevents a later click, since Send does nothing for a null target.
  Send(std::exchange(press.pressed, nullptr), &IPointerHandler::OnPointerUp, event);
}

void Drag(Press& press, const PointerEvent& event) {
  if (!press.dragging) {
    const Vector2 screen = Screen::Size();
    // On a 1920 by 1080 screen the drag starts 21.6 pixels from the press point. Once begun, it
    // goes on even if the finger comes back.
    if (Distance(event.position, event.pressPosition) < kDragThreshold * std::min(screen.x, screen.y)) return;
    press.dragging = true;
    // A button inside a scrolling parent loses its press here. When one object handles both, it
    // keeps the press, and lifting over it still clicks.
    if (press.pressed.Get() != press.dragged.Get()) Abandon(press, event);
    Send(press.dragged, &IDragHandler::OnBeginDrag, event);
  }
  Send(press.dragged, &IDragHandler::OnDrag, event);
}

void Follow(const Finger& finger, Press& press) {
  const PointerEvent event{finger.index, finger.position, finger.position - finger.previousPosition,
                           finger.startPosition};
  if (finger.began) {
    const Graphic* hit = CanvasStack::GraphicAt(finger.position);
    // Also resets `over` and `dragging`, so the MoveOver below sends the enter before the down.
    press = {nullptr, HandlerOf<IPointerHandler>(hit), HandlerOf<IDragHandler>(hit)};
    MoveOver(press, press.pressed, event);
    Send(press.pressed, &IPointerHandler::OnPointerDown, event);
    return;
  }
  // Before the click is considered, so that a drag crossing the threshold in the release frame can
  // still take the press away.
  if (press.dragged) Drag(press, event);
  if (finger.canceled) Abandon(press, event);
  // Sliding from A to B gives A an exit and B an enter; lifting there gives A its up, B its exit,
  // and neither a click.
  if (press.pressed)
    MoveOver(press, HandlerOf<IPointerHandler>(CanvasStack::GraphicAt(finger.position)), event);
  if (!finger.ended) return;

  Send(press.pressed, &IPointerHandler::OnPointerUp, event);
  if (press.over.Get() == press.pressed.Get()) Send(press.pressed, &IPointerHandler::OnPointerClick, event);
  if (press.dragging) Send(press.dragged, &IDragHandler::OnEndDrag, event);
  MoveOver(press, nullptr, event);
}

}  // namespace

void DispatchPointerEvents() {
  for (const Finger* finger : Input::Fingers())
    Follow(*finger, At(PerWorld<Presses>().byFinger, finger->index));
  // The wheel needs no press: it goes straight to the drag handler under the hovering pointer.
  if (const auto hover = Input::Hover(); hover && Input::Wheel() != Vector2()) {
    Send(HandlerOf<IDragHandler>(CanvasStack::GraphicAt(*hover)), &IDragHandler::OnWheel, Input::Wheel());
  }
}

}  // namespace platform
