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

  void Build(const platform::Component& component, Wanted wanted);
  // A local bus that has been destroyed is the null-reference error. The global bus is the present one.
  void Attach(ISubscriber& subscriber);
  // A bus that has been destroyed has dropped its subscribers already.
  void Detach(ISubscriber& subscriber) const;

  const std::vector<platform::Ref<IEventBus>>& Buses() const { return buses_; }

 private:
  std::vector<platform::Ref<IEventBus>> buses_;
  bool firstIsGlobal_ = false;
};

}  // namespace Vandrel::EventBus
