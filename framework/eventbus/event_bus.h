// Buses as components: EventBusBase stands alone, EventBus is a child of other buses while it is enabled.
#pragma once

#include <memory>

#include "framework/eventbus/bus_targets.h"
#include "framework/eventbus/event_bus_impl.h"

namespace Vandrel::EventBus {

// A derived class that is also a listener hears what is sent to it. After its end, every operation is the
// invalid-operation error.
class EventBusBase : public platform::Component, public IEventBus {
 public:
  using DefaultBase = EventBusBase;
  static void Describe(platform::TypeBuilder<EventBusBase>& type);

  void Dispatch(const Message& message) override { Impl().Dispatch(message); }
  void LogSubscribers() const { Impl().LogSubscribers(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void AddSubscriber(ISubscriber* sub) override { Impl().Subscribe(sub); }
  void RemoveSubscriber(ISubscriber* sub) override { Impl().UnSubscribe(sub); }
  IEventBusImpl& Impl() const;

  std::unique_ptr<IEventBusImpl> m_Impl = std::make_unique<EventBusImpl>();
};

class EventBus : public EventBusBase, public ISubscriberOptions {
 public:
  enum class SubscriptionTarget { None = 0, Global = 1, FirstParent = 2 };
  VANDREL_BUS_FLAGS(SubscriptionTarget)

  using DefaultBase = EventBus;
  static void Describe(platform::TypeBuilder<EventBus>& type);

  const std::string& Name() const override { return Component::Name(); }
  int Priority() const override { return m_Priority; }
  // A new value files the bus again, behind the others of that order.
  void SetPriority(int priority);
  // The targets are looked up at creation and when this changes, not when the object is moved.
  SubscriptionTarget SubscribeTo() const { return m_SubscribeTo; }
  void SetSubscribeTo(SubscriptionTarget targets);

 protected:
  void OnCreate() override;
  void OnEnable() override { m_Subscriptions.Attach(); }
  void OnDisable() override { m_Subscriptions.Detach(); }

 private:
  void BuildTargets();

  SubscriptionTarget m_SubscribeTo = SubscriptionTarget::Global;
  int m_Priority = 0;
  BusTargets m_Subscriptions{*this, BusTargets::AfterFailure::Attached};
};

}  // namespace Vandrel::EventBus
