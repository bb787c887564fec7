/*
 * Applies a subscriber's two settings: a new priority refiles it on its buses, a new target mask
 * looks the buses up again, and a value already set does neither.
 */
#include "framework/eventbus/subscriber.h"

using namespace platform;

namespace Vandrel::EventBus {

void Subscriber::Describe(TypeBuilder<Subscriber>& type) {
  type.Base<Component>()
      .Implements<ISubscriber>()
      .Field("m_SubscribeTo", &Subscriber::m_SubscribeTo)
      .Field("m_Priority", &Subscriber::m_Priority);
}

void Subscriber::SetPriority(int priority) {
  // The exchange stores first, so Priority() already gives the new value during the refiling.
  if (std::exchange(m_Priority, priority) != priority) m_Buses.Refile();
}

void Subscriber::SetSubscribeTo(SubscriptionTarget targets) {
  if (std::exchange(m_SubscribeTo, targets) != targets) BuildTargets();
}

void Subscriber::BuildTargets() {
  using enum SubscriptionTarget;
  m_Buses.Build(*this, {HasFlag(m_SubscribeTo, Global), HasFlag(m_SubscribeTo, FirstParent),
                        HasFlag(m_SubscribeTo, This)});
}

}  // namespace Vandrel::EventBus
