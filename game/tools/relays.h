// Components that turn an object's contacts and its enabling into events that a file can wire.
#pragma once

#include <string>

#include "platform/core/delegate.h"
#include "platform/physics/contacts.h"

namespace Quenbrask::Tools {

// Its events are raised for colliders with the tag.
class ContactRelay : public platform::Component {
 public:
  using DefaultBase = ContactRelay;
  static void Describe(platform::TypeBuilder<ContactRelay>& type);

  // Colliders with another tag are ignored without a sign.
  std::string tagToCompare = "Player";
  // The events carry no argument, so a listener learns that a contact took place but not with
  // which collider.
  platform::Event<> eventEnter, eventExit, eventStay;

 protected:
  // The handlers of both derived classes pass through here, which keeps the tag test in one place.
  // The event comes by reference, so the component's own listeners are the ones called.
  void Relay(const platform::Collider& other, const platform::Event<>& event) const {
    if (other.CompareTag(tagToCompare)) event();
  }
};

// The handlers are private in this class, so callers reach them through ICollisionListener.
class CollisionEventHandler : public ContactRelay, public platform::ICollisionListener {
  void OnCollisionEnter(platform::Collider& other) override { Relay(other, eventEnter); }
  void OnCollisionExit(platform::Collider& other) override { Relay(other, eventExit); }
  void OnCollisionStay(platform::Collider& other) override { Relay(other, eventStay); }
};

// Differs from CollisionEventHandler in the listener interface, and its handlers can also be
// called directly.
class TriggerEventHandler : public ContactRelay, public platform::ITriggerListener {
 public:
  void OnTriggerEnter(platform::Collider& other) override { Relay(other, eventEnter); }
  void OnTriggerExit(platform::Collider& other) override { Relay(other, eventExit); }
  void OnTriggerStay(platform::Collider& other) override { Relay(other, eventStay); }
};

class OnEnableEvent : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<OnEnableEvent>& type);

  platform::Event<> eventEnable;

 protected:
  // Nothing remembers an earlier call, so listeners are called again at each enabling.
  void OnEnable() override { eventEnable(); }
};

class OnDisableEvent : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<OnDisableEvent>& type);

  platform::Event<> eventDisable;

 protected:
  void OnDisable() override { eventDisable(); }
};

}  // namespace Quenbrask::Tools
