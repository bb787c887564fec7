// An event on its way: the sender's event and invoker, borrowed, in a form that passes virtual calls.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "framework/eventbus/subscriber_interfaces.h"
#include "framework/util/text_of.h"

namespace Vandrel::EventBus {

// A way of delivering one event to one subscriber. A derived class has
//
//   template <class TEvent> void Invoke(const TEvent& event, ISubscriber& subscriber) const;
//
// and may add InvokeListener(event, IListener<TEvent>&), which spares a listener the run-time cast.
struct IEventInvoker {};

template <class T>
concept Invoker = std::derived_from<T, IEventInvoker>;

class Message {
 public:
  template <class TEvent, Invoker TInvoker>
  Message(const TEvent& event, const TInvoker& invoker)
      : type_(EventTypeOf<TEvent>()),
        event_(&event),
        invoker_(&invoker),
        deliver_(Deliver<TEvent, TInvoker>),
        text_(Text<TEvent>) {}

  const EventType& Type() const { return type_; }
  // `listener` is what Type().asListener gives for the subscriber.
  void DeliverTo(ISubscriber& subscriber, void* listener) const { deliver_(*this, subscriber, listener); }
  // The null-reference error for an event that is a null reference.
  std::string ToString() const { return text_(event_); }

  // The message's passage through one dispatcher. Reaching a dispatcher that it has not left yet would go on
  // for ever, and is the invalid-operation error.
  class Passage {
   public:
    Passage(const Message& message, std::uint64_t dispatcher);
    ~Passage() { message_.passage_ = outer_; }
    Passage(const Passage&) = delete;
    Passage& operator=(const Passage&) = delete;

   private:
    const Message& message_;
    const Passage* outer_;
    std::uint64_t dispatcher_;
  };

 private:
  template <class TEvent, class TInvoker>
  static void Deliver(const Message& message, ISubscriber& subscriber, [[maybe_unused]] void* listener) {
    const auto& event = *static_cast<const TEvent*>(message.event_);
    const auto& invoker = *static_cast<const TInvoker*>(message.invoker_);
    if constexpr (requires(IListener<TEvent> & typed) { invoker.InvokeListener(event, typed); }) {
      if (listener) return invoker.InvokeListener(event, *static_cast<IListener<TEvent>*>(listener));
    }
    invoker.Invoke(event, subscriber);
  }

  template <class TEvent>
  static std::string Text(const void* erased) {
    const auto& event = *static_cast<const TEvent*>(erased);
    if constexpr (platform::kIsRef<TEvent> || std::is_pointer_v<TEvent>) {
      if (!event) platform::ThrowNullReference();
    }
    return TextOf(event);
  }

  const EventType& type_;
  const void* event_;
  const void* invoker_;
  void (*deliver_)(const Message&, ISubscriber&, void*);
  std::string (*text_)(const void*);
  mutable const Passage* passage_ = nullptr;  // The innermost one.
};

}  // namespace Vandrel::EventBus
