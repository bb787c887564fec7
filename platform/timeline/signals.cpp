/*
 * Calls the handlers wired to a signal when a marker that carries it is passed. OnNotify takes the
 * signal from the marker and GetReaction finds its handlers; any other notification is ignored.
 */
#include "platform/timeline/signals.h"

namespace platform {

void SignalReceiver::Reaction::Describe(TypeBuilder<Reaction>& type) {
  type.Field("signal", &Reaction::signal).Field("handlers", &Reaction::handlers);
}

void SignalReceiver::Describe(TypeBuilder<SignalReceiver>& type) {
  type.Implements<INotificationReceiver>().Field("reactions", &SignalReceiver::reactions);
}

// The first match wins, so a second reaction to the same signal is not reached. A null signal
// matches nothing, not even a reaction whose own signal is unset.
const Event<>* SignalReceiver::GetReaction(const SignalAsset* signal) const {
  for (const Reaction& reaction : reactions) {
    if (signal && reaction.signal == signal) return &reaction.handlers;
  }
  return nullptr;
}

void SignalReceiver::OnNotify(Object*, const INotification* notification, const Value&) {
  const auto* marker = dynamic_cast<const SignalMarker*>(notification);
  if (const Event<>* reaction = marker ? GetReaction(marker->signal) : nullptr) (*reaction)();
}

void RegisterSignals() { Register<SignalAsset, SignalReceiver>(); }

}  // namespace platform
