/*
 * Ties handlers to events so that they can be listed again later. Connect adds a listener that
 * calls the wire's method, and notes that listener in a per-world table. WiresOf walks an event's
 * listeners and returns the wires of those the table knows, so handlers added by code are left
 * out.
 */
#include "platform/scene/wiring.h"

#include <algorithm>
#include <map>

#include "platform/core/per_world.h"

namespace platform {
namespace {

// Which listeners are wires. A wire lives in its listener, so an entry expires with it.
struct Wires {
  std::map<const DelegateBody*, std::weak_ptr<const Wire>> byListener;
  std::size_t nextSweep = 0;
};

}  // namespace

void Connect(Instance event, const Wire& wire) {
  const auto kept = std::make_shared<const Wire>(wire);
  const auto call = [kept](std::span<const Value> raised) {
    // Raised with three values, a method of one parameter gets the first.
    const std::size_t wanted = std::min(raised.size(), kept->method->parameters.size());
    kept->method->Invoke(InstanceOf(*kept->target),
                         kept->arguments ? *kept->arguments : raised.first(wanted));
  };
  Wires& wires = PerWorld<Wires>();
  // Sweeping only after the table has about doubled keeps connecting cheap: with 10 entries left,
  // the next sweep waits for 21.
  if (wires.byListener.size() >= wires.nextSweep) {
    std::erase_if(wires.byListener, [](const auto& each) { return each.second.expired(); });
    wires.nextSweep = 2 * wires.byListener.size() + 1;
  }
  wires.byListener[event.type->addListener(event.address, *wire.target, call)] = kept;
}

std::vector<Wire> WiresOf(Instance event) {
  std::vector<Wire> found;
  const auto listeners = static_cast<const EventBase*>(event.address)->Listeners();
  if (!listeners) return found;
  const auto& byListener = PerWorld<Wires>().byListener;
  for (const auto& listener : *listeners) {
    const auto entry = byListener.find(listener.get());
    // A new listener may reuse a dead one's address; the expired pointer then yields no wire.
    const auto wire = entry == byListener.end() ? nullptr : entry->second.lock();
    if (wire && wire->target) found.push_back(*wire);
  }
  return found;
}

}  // namespace platform
