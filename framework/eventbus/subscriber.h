// Bases for components that listen while they are enabled.
//
//   class Hud : public Listener<Scored, Died> {
//     void React(const Scored&) override;
//     void React(const Died&) override;
//   };
#pragma once

#include "framework/eventbus/bus_targets.h"
#include "framework/eventbus/events.h"

namespace Vandrel::EventBus {

class Subscriber : public platform::Component, public virtual ISubscriber, public ISubscriberOptions {
 public:
  enum class SubscriptionTarget { None = 0, Global = 1, FirstParent = 2, This = 4 };
  VANDREL_BUS_FLAGS(SubscriptionTarget)

  using DefaultBase = Subscriber;
  static void Describe(platform::TypeBuilder<Subscriber>& type);

  const std::vector<platform::Ref<IEventBus>>& Subscriptions() const { return m_Buses.Buses(); }
  const std::string& Name() const override { return Component::Name(); }
  int Priority() const override { return m_Priority; }
  // A new value files the subscriber again, behind the others of that order.
  void SetPriority(int priority);
  // The targets are looked up at creation and when this changes, not when the object is moved.
  SubscriptionTarget SubscribeTo() const { return m_SubscribeTo; }
  void SetSubscribeTo(SubscriptionTarget targets);

 protected:
  Subscriber() = default;
  void OnCreate() override { BuildTargets(); }
  void OnEnable() override { m_Buses.Attach(); }
  void OnDisable() override { m_Buses.Detach(); }

 private:
  void BuildTargets();

  SubscriptionTarget m_SubscribeTo = SubscriptionTarget::FirstParent;
  int m_Priority = 0;  // Lowest first, same last.
  BusTargets m_Buses{*this, BusTargets::AfterFailure::Detached};
};

template <class A, class B = void, class C = void, class D = void>
class Listener : public Listener<A, B, C>, public IListener<D> {};
template <class A, class B, class C>
class Listener<A, B, C, void> : public Listener<A, B>, public IListener<C> {};
template <class A, class B>
class Listener<A, B, void, void> : public Listener<A>, public IListener<B> {};
template <class A>
class Listener<A, void, void, void> : public Subscriber, public IListener<A> {};

// Listens to the keyed events of one to four key types.
template <class... TKey>
using EventListener = Listener<IEvent<TKey>...>;

}  // namespace Vandrel::EventBus
