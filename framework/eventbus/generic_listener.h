// A listener that is no component: it hands the events of one type to a callable.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/eventbus/bus.h"

namespace Vandrel::EventBus {

template <class T>
class GenericListener final : public IListener<T>, public ISubscriberOptions {
 public:
  explicit GenericListener(platform::Action<const T&> reaction, int order = 0, std::string name = {})
      : m_Name(std::move(name)), m_Order(order), m_Reaction(std::move(reaction)) {
    m_Subscriptions.reserve(1);
  }

  void React(const T& event) override { m_Reaction(event); }
  int Priority() const override { return m_Order; }
  const std::string& Name() const override { return m_Name; }

  // At most once for each bus.
  void Subscribe(IEventBus& bus) {
    if (std::ranges::count(m_Subscriptions, Joined(bus)) > 0) return;
    m_Subscriptions.emplace_back(bus);
    bus.Subscribe(this);
  }

  void UnSubscribe(IEventBus& bus) {
    if (std::erase(m_Subscriptions, Joined(bus)) > 0) bus.UnSubscribe(this);
  }

  // Leaves every bus for good: subscribing to one of them again does nothing. A bus that is no engine object
  // must still exist.
  void Dispose() {
    for (const Joined& each : m_Subscriptions) {
      if (!each.object.IsSet() || each.object.IsAlive()) each.bus->UnSubscribe(this);
    }
  }

 private:
  struct Joined {
    explicit Joined(IEventBus& joined) : bus(&joined), object(platform::Ref<IEventBus>(bus).GetHandle()) {}
    bool operator==(const Joined&) const = default;

    IEventBus* bus;
    platform::Handle object;
  };

  std::string m_Name;
  int m_Order;
  std::vector<Joined> m_Subscriptions;
  platform::Action<const T&> m_Reaction;
};

}  // namespace Vandrel::EventBus
