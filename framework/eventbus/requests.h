// Requests: keyed events that a receiver may approve. Those after the first to approve are skipped, and the
// sender learns whether anyone did. They are heard by every IListener<IRequest<TKey>>.
#pragma once

#include "framework/eventbus/events.h"

namespace Vandrel::EventBus {

class IRequestBase {
 public:
  virtual ~IRequestBase() = default;
  virtual bool IsApproved() const = 0;
  // The answer is the one thing a receiver may change in an event it is handed as const.
  virtual void Approve() const = 0;
};

template <class TKey>
class IRequest : public IRequestBase, public virtual IEvent<TKey> {};

namespace detail {

template <class TKey, class Keyed>
class Approvable : public Keyed, public IRequest<TKey> {
 public:
  using Keyed::Keyed;
  bool IsApproved() const final { return approved_; }
  void Approve() const final { approved_ = true; }

 private:
  mutable bool approved_ = false;
};

}  // namespace detail

template <class TKey>
using EventRequest = detail::Approvable<TKey, Event<TKey>>;
template <class TKey, class TData>
using EventDataRequest = detail::Approvable<TKey, EventData<TKey, TData>>;

namespace RequestExtensions {

struct RequestInvoker : IEventInvoker {
  template <class TEvent>
  void Invoke(const TEvent& event, ISubscriber& listener) const {
    if (!detail::CheckedCast<const IRequestBase>(event).IsApproved())
      Extensions::s_DefaultInvoker.Invoke(event, listener);
  }
};

// The filter is not asked once the request has been approved.
struct RequestInvokerConditional : Extensions::DefaultInvokerConditional {
  using ConditionalInvoker::ConditionalInvoker;

  template <class TEvent>
  void Invoke(const TEvent& event, ISubscriber& listener) const {
    if (!detail::CheckedCast<const IRequestBase>(event).IsApproved())
      ConditionalInvoker::Invoke(event, listener);
  }
};

inline constexpr RequestInvoker s_RequestInvoker;

}  // namespace RequestExtensions

namespace detail {

template <class TKey, class TInvoker>
bool Ask(IEventBus& bus, const IRequest<TKey>& request, const TInvoker& invoker) {
  bus.Send(request, invoker);
  return request.IsApproved();
}

template <class TKey, class TInvoker>
bool Ask(IListener<IRequest<TKey>>& listener, const IRequest<TKey>& request, const TInvoker& invoker) {
  invoker.Invoke(request, listener);
  return request.IsApproved();
}

}  // namespace detail

namespace RequestExtensions {

// The target is a bus, or one listener of the request's type, whose error then reaches the sender.
template <class Target, class TKey>
bool SendRequest(Target& target, const TKey& key) {
  return detail::Ask<Carried<TKey>>(target, EventRequest<Carried<TKey>>(key), s_RequestInvoker);
}

template <class Target, class TKey, NoCheck TData = DataValues>
bool SendRequest(Target& target, const TKey& key, const TData& data) {
  const EventDataRequest<Carried<TKey>, Carried<TData>> request(key, data);
  return detail::Ask<Carried<TKey>>(target, request, s_RequestInvoker);
}

template <class TKey, CheckLike TCheck>
bool SendRequest(IEventBus& bus, const TKey& key, const TCheck& check) {
  return detail::Ask<Carried<TKey>>(bus, EventRequest<Carried<TKey>>(key), RequestInvokerConditional(check));
}

template <class TKey, class TData = DataValues>
bool SendRequest(IEventBus& bus, const TKey& key, const Check& check, const TData& data) {
  const EventDataRequest<Carried<TKey>, Carried<TData>> request(key, data);
  return detail::Ask<Carried<TKey>>(bus, request, RequestInvokerConditional(check));
}

}  // namespace RequestExtensions
}  // namespace Vandrel::EventBus
