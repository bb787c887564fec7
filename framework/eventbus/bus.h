// The bus interface and the plain ways to send. Main thread only.
//
//   bus.Subscribe(&hud);
//   Extensions::Send(bus, Scored{10});
//   Extensions::Send(bus, Scored{10}, [&](ISubscriber& each) { return &each != &hud; });
//
// An event reaches the listeners of its static type, and every child bus. A receiver's error is logged and
// the others are still served. A reaction may send, subscribe, unsubscribe, and destroy listeners and buses.
#pragma once

#include <type_traits>
#include <typeinfo>

#include "framework/eventbus/message.h"
#include "platform/core/delegate.h"

namespace Vandrel::EventBus {

// A bus that is subscribed to another becomes its child. An event goes once round a ring of buses, and the
// step that would close the ring is logged as an error.
class IEventBus : public virtual ISubscriber {
 public:
  template <class TEvent, Invoker TInvoker>
  void Send(const TEvent& event, const TInvoker& invoker) {
    Dispatch(Message(event, invoker));
  }
  // Subscribing twice is heard twice. Null is the argument-null error.
  void Subscribe(ISubscriber* sub) { AddSubscriber(sub); }
  void UnSubscribe(ISubscriber* sub) { RemoveSubscriber(sub); }

  virtual void Dispatch(const Message& message) = 0;

 private:
  // Named apart from the two above, which GlobalBus hides with statics.
  virtual void AddSubscriber(ISubscriber* sub) = 0;
  virtual void RemoveSubscriber(ISubscriber* sub) = 0;
};

// Says whether a subscriber is to get an event.
using Check = platform::Delegate<bool(ISubscriber&)>;

template <class T>
concept CheckLike = std::is_invocable_r_v<bool, const T&, ISubscriber&>;

namespace detail {

[[noreturn]] void ThrowInvalidCast(const std::type_info& from, const std::type_info& to);

template <class To, class From>
To& CheckedCast(From& from) {
  if constexpr (std::is_polymorphic_v<From>) {
    if (auto* to = dynamic_cast<To*>(&from)) return *to;
  }
  ThrowInvalidCast(typeid(from), typeid(To));
}

// Delivers as `Plain` does, to the subscribers that pass the filter.
template <class Plain>
struct ConditionalInvoker : IEventInvoker {
  explicit ConditionalInvoker(Check filter) : m_Filter(std::move(filter)) {}

  template <class TEvent>
  void Invoke(const TEvent& event, ISubscriber& subscriber) const {
    if (m_Filter(subscriber)) Plain().Invoke(event, subscriber);
  }

  Check m_Filter;  // It only looks: it must not destroy the subscriber it is asked about.
};

}  // namespace detail

namespace Extensions {

struct DefaultInvoker : IEventInvoker {
  template <class TEvent>
  void Invoke(const TEvent& event, ISubscriber& subscriber) const {
    InvokeListener(event, detail::CheckedCast<IListener<TEvent>>(subscriber));
  }
  template <class TEvent>
  void InvokeListener(const TEvent& event, IListener<TEvent>& listener) const {
    listener.React(event);
  }
};

using DefaultInvokerConditional = detail::ConditionalInvoker<DefaultInvoker>;

inline constexpr DefaultInvoker s_DefaultInvoker;

template <class TEvent>
void Send(IEventBus& bus, const TEvent& event) {
  bus.Send(event, s_DefaultInvoker);
}

template <class TEvent>
void Send(IEventBus& bus, const TEvent& event, const Check& check) {
  bus.Send(event, DefaultInvokerConditional(check));
}

// Straight to one listener; its error reaches the sender.
template <class TEvent>
void Send(std::type_identity_t<IListener<TEvent>>& listener, const TEvent& event) {
  s_DefaultInvoker.InvokeListener(event, listener);
}

}  // namespace Extensions
}  // namespace Vandrel::EventBus
