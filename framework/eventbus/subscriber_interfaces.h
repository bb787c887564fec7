// What a receiver of events implements. A class hears the types it derives IListener<X> for:
//
//   class Hud : public IListener<Scored>, public IListener<Died> { void React(const Scored&) override; ... };
#pragma once

#include <string>
#include <typeinfo>

namespace Vandrel::EventBus {

class PooledWrapper;

// Anything that can be subscribed. Its subscriptions end with it, and a copy starts with none.
class ISubscriber {
 public:
  virtual ~ISubscriber();

 protected:
  ISubscriber() = default;
  ISubscriber(const ISubscriber&) {}
  ISubscriber& operator=(const ISubscriber&) { return *this; }

 private:
  friend class PooledWrapper;
  PooledWrapper* subscriptions_ = nullptr;  // The head of a chain through the wrappers.
};

// There is one for each type of event, so its address is the key under which subscriptions are filed.
struct EventType {
  const std::type_info& info;
  bool (*isDeclaredBy)(ISubscriber&);
  void* (*asListener)(ISubscriber&);  // The subscriber's IListener of this type, or null.
};

template <class TEvent>
const EventType& EventTypeOf();

namespace detail {
// Adds the type to those that a subscriber's class is tested for.
bool DeclareEventType(const EventType& type);
}  // namespace detail

// Receives events of exactly this type. Without IListener it takes an invoker that knows how to reach it.
template <class TEvent>
class ISubscriberOf : public virtual ISubscriber {
 protected:
  ISubscriberOf() {
    [[maybe_unused]] static const bool declared = detail::DeclareEventType(EventTypeOf<TEvent>());
  }
};

template <class TEvent>
class IListener : public ISubscriberOf<TEvent> {
 public:
  virtual void React(const TEvent& event) = 0;
};

template <class TEvent>
const EventType& EventTypeOf() {
  static constexpr EventType kType{
      typeid(TEvent),
      [](ISubscriber& each) { return dynamic_cast<ISubscriberOf<TEvent>*>(&each) != nullptr; },
      [](ISubscriber& each) -> void* { return dynamic_cast<IListener<TEvent>*>(&each); }};
  return kType;
}

// Lower values are served first, equal ones in the order of subscription.
class ISubscriberPriority {
 public:
  virtual ~ISubscriberPriority() = default;
  virtual int Priority() const = 0;
};

// What the log calls the subscriber.
class ISubscriberName {
 public:
  virtual ~ISubscriberName() = default;
  virtual const std::string& Name() const = 0;
};

class ISubscriberOptions : public ISubscriberPriority, public ISubscriberName {};

}  // namespace Vandrel::EventBus
