/*
 * Ties a dispatcher to the life of a component. EventBusBase files its own listener interfaces at
 * creation and drops the dispatcher at destruction, while EventBus leaves its subscriptions to
 * other buses to BusTargets.
 */
#include "framework/eventbus/event_bus.h"

using namespace platform;

namespace Vandrel::EventBus {

void EventBusBase::Describe(TypeBuilder<EventBusBase>& type) {
  type.Base<Component>().Implements<IEventBus>().Method("LogSubscribers", &EventBusBase::LogSubscribers);
}

void EventBusBase::OnCreate() {
  // By wrapper, as a bus that is subscribed whole would become its own child.
  Extensions::ExtractWrappers(*this, [&](SubscriberWrapper* wrapper) { Impl().Subscribe(wrapper); });
}

void EventBusBase::OnDestroy() {
  Impl().Dispose();
  m_Impl.reset();
}

IEventBusImpl& EventBusBase::Impl() const {
  if (!m_Impl) throw InvalidOperationError("The bus has been destroyed.");
  return *m_Impl;
}

void EventBus::Describe(TypeBuilder<EventBus>& type) {
  type.Base<EventBusBase>()
      .Field("m_SubscribeTo", &EventBus::m_SubscribeTo)
      .Field("m_Priority", &EventBus::m_Priority);
}

void EventBus::SetPriority(int priority) {
  // The new value is stored before refiling, which goes by the present order. An equal value keeps
  // the bus's place.
  if (std::exchange(m_Priority, priority) != priority) m_Subscriptions.Refile();
}

void EventBus::SetSubscribeTo(SubscriptionTarget targets) {
  if (std::exchange(m_SubscribeTo, targets) != targets) BuildTargets();
}

void EventBus::OnCreate() {
  EventBusBase::OnCreate();
  BuildTargets();
}

void EventBus::BuildTargets() {
  using enum SubscriptionTarget;
  // The third flag, own, stays false, as the bus found on this object could be this one.
  m_Subscriptions.Build(*this, {HasFlag(m_SubscribeTo, Global), HasFlag(m_SubscribeTo, FirstParent)});
}

}  // namespace Vandrel::EventBus
