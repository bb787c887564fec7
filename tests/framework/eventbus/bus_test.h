// Buses and listeners that write down what reaches them.
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/eventbus/event_bus.h"
#include "framework/eventbus/generic_listener.h"
#include "framework/register.h"
#include "tests/support/world_test.h"

namespace test {

// It can't be copied, so no send that compiles copies it.
struct Ping {
  Ping() = default;
  Ping(const Ping&) = delete;
  Ping& operator=(const Ping&) = delete;
};

// A bus that needs no scene.
class PlainBus final : public Vandrel::EventBus::IEventBus, public Vandrel::EventBus::ISubscriberPriority {
 public:
  explicit PlainBus(int order = 0) : order(order) {}
  void Dispatch(const Vandrel::EventBus::Message& message) override { impl.Dispatch(message); }
  int Priority() const override { return order; }

  int order;
  Vandrel::EventBus::EventBusImpl impl;

 private:
  void AddSubscriber(ISubscriber* sub) override { impl.Subscribe(sub); }
  void RemoveSubscriber(ISubscriber* sub) override { impl.UnSubscribe(sub); }
};

class BusTest : public WorldTest {
 protected:
  BusTest() { Vandrel::RegisterFramework(); }

  // Subscribes a listener that adds its name to `heard` and then runs `then`.
  template <class TEvent = Ping>
  auto& Listen(Vandrel::EventBus::IEventBus& target, std::string name, int order = 0,
               std::type_identity_t<platform::Action<const TEvent&>> then = {}) {
    const auto react = [this, name, then](const TEvent& event) {
      heard += name;
      then(event);
    };
    const auto listener = std::make_shared<Vandrel::EventBus::GenericListener<TEvent>>(react, order, name);
    listeners_.push_back(listener);
    target.Subscribe(listener.get());
    return *listener;
  }

  std::string TakeHeard() { return std::exchange(heard, ""); }

  std::string HeardFrom(Vandrel::EventBus::IEventBus& target) {
    Vandrel::EventBus::Extensions::Send(target, Ping());
    return TakeHeard();
  }

  PlainBus bus;
  std::string heard;

 private:
  std::vector<std::shared_ptr<void>> listeners_;
};

}  // namespace test
