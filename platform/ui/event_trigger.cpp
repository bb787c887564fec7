/*
 * Calls the callbacks of the entries whose type matches a pointer event, in the order of the list.
 */
#include "platform/ui/event_trigger.h"

#include "platform/core/registry.h"

namespace platform {

void EventTrigger::Entry::Describe(TypeBuilder<Entry>& type) {
  type.Field("type", &Entry::type).Field("callback", &Entry::callback);
}

void EventTrigger::Describe(TypeBuilder<EventTrigger>& type) {
  type.Field("entries", &EventTrigger::entries);
}

// An entry added by a listener hears the next event at the earliest; one removed meanwhile is
// still visited in this round.
void EventTrigger::Raise(PointerEventType type, const PointerEvent& event) const {
  // A copy: a listener may add entries.
  for (const Entry& entry : std::vector(entries)) {
    if (entry.type == type) entry.callback(event);
  }
}

}  // namespace platform
