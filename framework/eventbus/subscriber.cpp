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
  if (priority == m_Priority) return;
  m_Priority = priority;
  if (!m_Connected) return;
  Detach();
  Attach();
}

void Subscriber::SetSubscribeTo(SubscriptionTarget targets) {
  if (targets == m_SubscribeTo) return;
  m_SubscribeTo = targets;
  const bool wasConnected = m_Connected;
  Detach();
  BuildTargets();
  if (wasConnected) Attach();
}

void Subscriber::OnCreate() {
  BuildTargets();
  m_Connected = false;
}

void Subscriber::BuildTargets() {
  using enum SubscriptionTarget;
  m_Buses.Build(*this, {HasFlag(m_SubscribeTo, Global), HasFlag(m_SubscribeTo, FirstParent),
                        HasFlag(m_SubscribeTo, This)});
}

void Subscriber::Attach() {
  if (m_Connected) return;
  m_Buses.Attach(*this);
  m_Connected = true;
}

void Subscriber::Detach() {
  if (!m_Connected) return;
  m_Buses.Detach(*this);
  m_Connected = false;
}

}  // namespace Vandrel::EventBus
