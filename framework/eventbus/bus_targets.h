// The buses that a component attaches itself to.
#pragma once

#include <vector>

#include "framework/eventbus/bus.h"
#include "platform/scene/component.h"

namespace Vandrel::EventBus {

template <class Flags>
constexpr bool HasFlag(Flags set, Flags flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// Gives a flag set declared in a class its | operator.
#define VANDREL_BUS_FLAGS(Flags)                             \
  friend constexpr Flags operator|(Flags a, Flags b) {       \
    return Flags(static_cast<int>(a) | static_cast<int>(b)); \
  }

// The nearest bus strictly above the component's scene object.
platform::Ref<IEventBus> BusAbove(const platform::Component& component);

class BusTargets {
 public:
  struct Wanted {
    bool global = false;
    bool firstParent = false;
    bool own = false;
  };
  // What the subscriber counts as when a bus fails part of the way through Attach.
  enum class AfterFailure { Attached, Detached };

  BusTargets(ISubscriber& subscriber, AfterFailure afterFailure)
      : subscriber_(subscriber), afterFailure_(afterFailure) {}

  // Looks the buses up from the component's place in the scene. An attached subscriber moves over to them.
  void Build(const platform::Component& component, Wanted wanted);
  // A local bus that has been destroyed is the null-reference error. The global bus is the present one.
  void Attach();
  // A bus that has been destroyed has dropped its subscribers already.
  void Detach();
  // Has an attached subscriber filed again, by its present order.
  void Refile();

  const std::vector<platform::Ref<IEventBus>>& Buses() const { return buses_; }

 private:
  ISubscriber& subscriber_;
  AfterFailure afterFailure_;
  std::vector<platform::Ref<IEventBus>> buses_;
  bool firstIsGlobal_ = false;
  bool m_Connected = false;
};

}  // namespace Vandrel::EventBus
