#include "framework/eventbus/bus_targets.h"

#include "framework/eventbus/global_bus.h"

using namespace platform;

namespace Vandrel::EventBus {

Ref<IEventBus> BusAbove(const Component& component) {
  const SceneObject* parent = component.GetObject().Parent();
  return parent ? parent->GetComponentInParent<IEventBus>() : nullptr;
}

void BusTargets::Build(const Component& component, Wanted wanted) {
  buses_.clear();
  firstIsGlobal_ = wanted.global;
  if (wanted.global) buses_.push_back(GlobalBus::Instance());
  if (const Ref<IEventBus> above = wanted.firstParent ? BusAbove(component) : nullptr)
    buses_.push_back(above);
  if (const Ref<IEventBus> own = wanted.own ? component.GetComponent<IEventBus>() : nullptr)
    buses_.push_back(own);
}

void BusTargets::Attach(ISubscriber& subscriber) {
  if (firstIsGlobal_) buses_.front() = GlobalBus::Instance();
  for (const Ref<IEventBus>& bus : buses_) bus->Subscribe(&subscriber);
}

void BusTargets::Detach(ISubscriber& subscriber) const {
  for (const Ref<IEventBus>& bus : buses_) {
    if (bus) bus->UnSubscribe(&subscriber);
  }
}

}  // namespace Vandrel::EventBus
