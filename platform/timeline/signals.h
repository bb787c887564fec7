// The signals of a timeline: what a marker carries, and who is told when it is passed. Nothing here plays a
// timeline; whoever does calls OnNotify.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/resources.h"

namespace platform {

// A signal is nothing but its identity.
class SignalAsset : public Asset {};

class INotification {
 public:
  virtual ~INotification() = default;
};

class SignalMarker : public INotification {
 public:
  explicit SignalMarker(Ref<SignalAsset> signal) : signal(signal) {}
  Ref<SignalAsset> signal;
};

class INotificationReceiver {
 public:
  virtual ~INotificationReceiver() = default;
  virtual void OnNotify(Object* origin, const INotification* notification, const Value& context) = 0;
};

// Maps signals to the handlers wired to them.
class SignalReceiver : public Component, public INotificationReceiver {
 public:
  struct Reaction {
    static void Describe(TypeBuilder<Reaction>& type);
    Ref<SignalAsset> signal;
    Event<> handlers;
  };

  static void Describe(TypeBuilder<SignalReceiver>& type);

  // Null when the signal has none.
  const Event<>* GetReaction(const SignalAsset* signal) const;
  void OnNotify(Object* origin, const INotification* notification, const Value& context) override;

  std::vector<Reaction> reactions;
};

void RegisterSignals();

}  // namespace platform
