// Hands an element's pointer events to listeners. It takes drags too, so they don't reach a scroll view
// above.
#pragma once

#include <vector>

#include "platform/core/delegate.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace platform {

// Each kind is raised by one handler of EventTrigger; a new kind needs a handler that raises it.
enum class PointerEventType { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag };

// Every handler only names its kind and passes the event on to Raise, which picks the entries to
// call.
class EventTrigger : public Component, public IPointerHandler, public IDragHandler {
 public:
  struct Entry {
    static void Describe(TypeBuilder<Entry>& type);

    // An entry whose type is not set listens for clicks.
    PointerEventType type = PointerEventType::Click;
    Event<const PointerEvent&> callback;
  };

  static void Describe(TypeBuilder<EventTrigger>& type);

  void OnPointerEnter(const PointerEvent& event) override { Raise(PointerEventType::Enter, event); }
  void OnPointerExit(const PointerEvent& event) override { Raise(PointerEventType::Exit, event); }
  void OnPointerDown(const PointerEvent& event) override { Raise(PointerEventType::Down, event); }
  void OnPointerUp(const PointerEvent& event) override { Raise(PointerEventType::Up, event); }
  void OnPointerClick(const PointerEvent& event) override { Raise(PointerEventType::Click, event); }
  // The drag handlers exist whether or not an entry listens for them, so a trigger with nothing
  // but click entries takes drags as well.
  void OnBeginDrag(const PointerEvent& event) override { Raise(PointerEventType::BeginDrag, event); }
  void OnDrag(const PointerEvent& event) override { Raise(PointerEventType::Drag, event); }
  void OnEndDrag(const PointerEvent& event) override { Raise(PointerEventType::EndDrag, event); }

  // Several entries may share a type, and all of them are called. The list may be changed from
  // within a callback, as Raise walks a copy.
  std::vector<Entry> entries;

 private:
  void Raise(PointerEventType type, const PointerEvent& event) const;
};

}  // namespace platform
