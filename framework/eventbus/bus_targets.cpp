/*
 * Keeps one subscriber attached to a looked-up list of buses. Build fills the list, Attach and
 * Detach walk it, and m_Connected turns a repeated call of either into nothing.
 */
#include "framework/eventbus/bus_targets.h"

#include <utility>

#include "framework/eventbus/global_bus.h"

using namespace platform;

namespace Vandrel::EventBus {

Ref<IEventBus> BusAbove(const Component& component) {
  const SceneObject* parent = component.GetObject().Parent();
  return parent ? parent->GetComponentInParent<IEventBus>() : nullptr;
}

void BusTargets::Build(const Component& component, Wanted wanted) {
  const bool wasConnected = m_Connected;
  // This needs the old list, so it comes before the clear.
  Detach();
  buses_.clear();
  firstIsGlobal_ = wanted.global;
  if (wanted.global) buses_.push_back(GlobalBus::Instance());
  if (const Ref<IEventBus> above = wanted.firstParent ? BusAbove(component) : nullptr)
    buses_.push_back(above);
  if (const Ref<IEventBus> own = wanted.own ? component.GetComponent<IEventBus>() : nullptr)
    buses_.push_back(own);
  if (wasConnected) Attach();
}

void BusTargets::Attach() {
  if (m_Connected) return;
  // Set ahead of the loop for the case that a bus throws: if it counts as attached, a later Detach
  // still undoes the subscriptions already made.
  m_Connected = afterFailure_ == AfterFailure::Attached;
  if (firstIsGlobal_) buses_.front() = GlobalBus::Instance();
  for (const Ref<IEventBus>& bus : buses_) bus->Subscribe(&subscriber_);
  m_Connected = true;
}

void BusTargets::Detach() {
  if (!std::exchange(m_Connected, false)) return;
  for (const Ref<IEventBus>& bus : buses_) {
    if (bus) bus->UnSubscribe(&subscriber_);
  }
}

void BusTargets::Refile() {
  if (!m_Connected) return;
  Detach();
  Attach();
}

}  // namespace Vandrel::EventBus
