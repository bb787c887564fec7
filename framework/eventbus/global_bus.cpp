/*
 * Finds or makes the one global bus, hands it an implementation and ends it. Create adds the
 * component in code, sets its flags and calls Init; a bus placed in a scene with InitOnAwake set
 * calls Init from OnCreate instead. Both ways meet in Init, which sets the instance and starts the
 * listener scan.
 */
#include "framework/eventbus/global_bus.h"

using namespace platform;

namespace Vandrel::EventBus {

void GlobalBus::Describe(TypeBuilder<GlobalBus>& type) {
  type.Implements<IEventBus>()
      .Field("InitOnAwake", &GlobalBus::InitOnAwake)
      .Field("CollectClasses", &GlobalBus::CollectClasses)
      .Field("CollectFunctions", &GlobalBus::CollectFunctions)
      .Method("LogSubscribers", &GlobalBus::LogSubscribers);
}

GlobalBus& GlobalBus::Instance() {
  Create(false, false);
  return *s_Instance;
}

void GlobalBus::Create(bool collectClasses, bool collectFunctions) {
  if (s_Instance) return;
  SceneObject& object = SceneObject::Create("GlobalBus");
  KeepAcrossScenes(object);
  auto& bus = object.AddComponent<GlobalBus>();
  // The flags must be set before Init, as the scan that it runs reads them.
  bus.CollectClasses = collectClasses;
  bus.CollectFunctions = collectFunctions;
  bus.Init(std::make_unique<EventBusImpl>());
}

void GlobalBus::Init(std::unique_ptr<IEventBusImpl> impl) {
  if (s_Instance && s_Instance != this)
    throw NotSupportedError("Can't initialize EventSystem singleton twice.");
  if (!impl) throw ArgumentNullError("impl");
  m_Impl = std::move(impl);
  // Must come before Scan: the scan subscribes through the static Subscribe, which would make a
  // second bus if no instance were set.
  s_Instance = this;
  Scan();
}

void GlobalBus::OnCreate() {
  if (!InitOnAwake) return;
  Init(std::make_unique<EventBusImpl>());
  KeepAcrossScenes(GetObject());
}

void GlobalBus::OnDestroy() {
  // A bus that never became the instance leaves the current one in place when it is destroyed.
  if (s_Instance == this) s_Instance = nullptr;
  if (m_Impl) std::exchange(m_Impl, nullptr)->Dispose();
}

}  // namespace Vandrel::EventBus
