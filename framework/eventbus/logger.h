// Keeps the texts of the last few events that passed through a bus. It is a child bus, so that it sees every
// type, and comes before all other receivers.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "framework/eventbus/bus.h"
#include "platform/scene/component.h"

namespace Vandrel::EventBus::Utils {

class Logger final : public platform::Component, public IEventBus, public ISubscriberOptions {
 public:
  static void Describe(platform::TypeBuilder<Logger>& type);

  void Dispatch(const Message& message) override;
  int Priority() const override { return std::numeric_limits<int>::min(); }
  const std::string& Name() const override;

  platform::Ref<platform::SceneObject> m_ListenTo;
  int m_LogLenght = 8;
  std::vector<std::string> m_Log;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void AddSubscriber(ISubscriber*) override { throw platform::NotImplementedError(); }
  void RemoveSubscriber(ISubscriber*) override { throw platform::NotImplementedError(); }

  platform::Ref<IEventBus> m_ConnectedTo;
};

}  // namespace Vandrel::EventBus::Utils
