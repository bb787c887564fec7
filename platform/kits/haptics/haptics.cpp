/*
 * Keeps an on-off switch, on at first, and an impact event for each world; Play raises the event
 * only while the switch is on.
 */
#include "platform/kits/haptics/haptics.h"

#include "platform/core/per_world.h"

namespace platform::haptics {
namespace {

struct State {
  bool enabled = true;
  Event<Impact> onImpact;
};

}  // namespace

bool IsEnabled() { return PerWorld<State>().enabled; }
void SetEnabled(bool enabled) { PerWorld<State>().enabled = enabled; }
Event<Impact>& OnImpact() { return PerWorld<State>().onImpact; }

void Play(Impact impact) {
  if (IsEnabled()) OnImpact()(impact);
}

}  // namespace platform::haptics
