// Actions: the sender's callable is applied to every handler of a type, in the bus's order.
//
//   class IDoor : public IHandleOf<IDoor> { public: virtual void Open() = 0; };
//   SendAction<IDoor>(bus, [](IDoor& door) { door.Open(); });
#pragma once

#include <string>
#include <typeinfo>

#include "framework/eventbus/bus.h"
#include "platform/core/type_name.h"

namespace Vandrel::EventBus {

class IHandleInvoker {
 public:
  virtual ~IHandleInvoker() = default;
  virtual const std::type_info& Type() const = 0;
  // A listener that is not of that type is the invalid-cast error.
  virtual void Invoke(ISubscriber& listener) const = 0;
  virtual std::string ToString() const = 0;
};

template <class THandle>
class IHandleInvokerOf : public IHandleInvoker {};

class IHandle {
 public:
  virtual ~IHandle() = default;
};

template <class THandle>
class IHandleOf : public ISubscriberOf<IHandleInvokerOf<THandle>>, public virtual IHandle {};

template <class THandle>
class HandleInvoker final : public IHandleInvokerOf<THandle> {
 public:
  explicit HandleInvoker(platform::Action<THandle&> action) : m_Action(std::move(action)) {}

  std::string ToString() const override { return "Action(" + platform::DottedName(Type()) + ")"; }
  const std::type_info& Type() const override { return typeid(THandle); }
  void Invoke(ISubscriber& listener) const override { m_Action(detail::CheckedCast<THandle>(listener)); }

 private:
  platform::Action<THandle&> m_Action;
};

namespace ActionExtensions {

struct ActionInvoker : IEventInvoker {
  template <class TEvent>
  void Invoke(const TEvent& event, ISubscriber& listener) const {
    detail::CheckedCast<const IHandleInvoker>(event).Invoke(listener);
  }
};

using ActionInvokerConditional = detail::ConditionalInvoker<ActionInvoker>;

inline constexpr ActionInvoker s_ActionInvoker;

template <class THandle>
void SendAction(IEventBus& bus, const platform::Action<THandle&>& action) {
  bus.Send<IHandleInvokerOf<THandle>>(HandleInvoker<THandle>(action), s_ActionInvoker);
}

template <class THandle>
void SendAction(IEventBus& bus, const platform::Action<THandle&>& action, const Check& check) {
  bus.Send<IHandleInvokerOf<THandle>>(HandleInvoker<THandle>(action), ActionInvokerConditional(check));
}

}  // namespace ActionExtensions
}  // namespace Vandrel::EventBus
