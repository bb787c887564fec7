/*
 * Connects signals to the event bus in both directions. SignalExtensions sends a signal through
 * the global bus and wraps a plain action in a listener, kept in a per-world list until
 * UnSubscribe. The emitter components send a signal to the buses their flags select, and the
 * listener components answer one that arrives on their bus. A signal is itself the event, so a
 * listener hears each signal sent on its bus and must pick out its own.
 */
#include "framework/eventbus/signals.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/eventbus/generic_listener.h"
#include "framework/eventbus/global_bus.h"
#include "platform/core/per_world.h"

using namespace platform;

namespace Vandrel::EventBus {
namespace {

constexpr const char* k_SignalListenerName = "GSL";

// A list, as delegates can be compared but not hashed.
struct SignalListeners {
  struct Record {
    Handle signal;
    Action<> action;
    std::unique_ptr<GenericListener<Signal>> listener;
  };

  SignalListeners() { records.reserve(32); }

  // The pair of signal and action is the key: one action may serve several signals, and one signal
  // several actions.
  auto Find(Signal signal, const Action<>& action) {
    return std::ranges::find_if(records, [&](const Record& each) {
      return each.signal == signal.GetHandle() && each.action == action;
    });
  }

  std::vector<Record> records;
};

}  // namespace

void SignalExtensions::Invoke(Signal signal) { GlobalBus::Send(signal); }

void SignalExtensions::Subscribe(Signal signal, const Action<>& action, int order) {
  auto& listeners = PerWorld<SignalListeners>();
  if (listeners.Find(signal, action) != listeners.records.end()) {
    throw ArgumentError("An item with the same key has already been added.");
  }
  // The bus delivers by event type, not by signal, so the comparison is what keeps other signals
  // from running the action.
  const auto react = [signal, action](const Signal& received) {
    if (received.Get() == signal.Get()) action();
  };
  auto listener = std::make_unique<GenericListener<Signal>>(react, order, k_SignalListenerName);
  // The bus holds the listener's bare address. That address stays valid when the list grows or the
  // unique_ptr moves, as the listener has its own heap allocation.
  GlobalBus::Subscribe(listener.get());
  listeners.records.push_back({signal.GetHandle(), action, std::move(listener)});
}

void SignalExtensions::UnSubscribe(Signal signal, const Action<>& action) {
  auto& listeners = PerWorld<SignalListeners>();
  // A pair that was never subscribed is ignored, unlike a duplicate in Subscribe, which throws.
  const auto found = listeners.Find(signal, action);
  if (found != listeners.records.end())
    listeners.records.erase(found);  // The subscription ends with the listener.
}

void SignalEmitterBase::Describe(TypeBuilder<SignalEmitterBase>& type) {
  type.Base<Component>().Field("m_EmitTo", &SignalEmitterBase::m_EmitTo);
}

// Any receiver may destroy this emitter, or a bus that is still to be served.
void SignalEmitterBase::Emit(Signal signal) const {
  if (!signal) return;
  // Asked anew before each target, so that nothing more is read from this emitter once a receiver
  // has destroyed it. With Global and Parent set, the global bus is served first and then, if the
  // emitter is still alive, the bus above.
  const auto wants = [&](EmitTarget target) { return IsAlive() && HasFlag(m_EmitTo, target); };
  // Tests each bus just before sending, since the child buses are collected before the first of
  // them is served.
  const auto sendTo = [&](Ref<IEventBus> bus) {
    if (bus) Extensions::Send(*bus, signal);
  };
  if (wants(EmitTarget::Global)) SignalExtensions::Invoke(signal);
  if (wants(EmitTarget::This)) sendTo(GetComponent<IEventBus>());
  if (wants(EmitTarget::Parent)) sendTo(BusAbove(*this));
  if (wants(EmitTarget::Childs)) std::ranges::for_each(GetComponentsInChildren<IEventBus>(), sendTo);
}

void SignalEmitter::Describe(TypeBuilder<SignalEmitter>& type) {
  // Invoke is overloaded, so each cast picks one form; the one that takes a signal is registered
  // as InvokeSignal.
  type.Field("m_Signal", &SignalEmitter::m_Signal)
      .Method("Invoke", static_cast<void (SignalEmitter::*)()>(&SignalEmitter::Invoke))
      .Method("InvokeSignal", static_cast<void (SignalEmitter::*)(Signal)>(&SignalEmitter::Invoke));
}

void DirectorSignalEmitter::Describe(TypeBuilder<DirectorSignalEmitter>& type) {
  type.Implements<INotificationReceiver>().Method("Invoke", &DirectorSignalEmitter::Invoke);
}

void DirectorSignalEmitter::OnNotify(Object*, const INotification* notification, const Value&) {
  // The cast gives null for any other kind of notification, which is then ignored.
  if (const auto* marker = dynamic_cast<const SignalMarker*>(notification)) Emit(marker->signal);
}

void SignalListener::Describe(TypeBuilder<SignalListener>& type) {
  type.Field("m_Signal", &SignalListener::m_Signal).Field("m_React", &SignalListener::m_React);
}

void SignalListener::React(const Signal& signal) {
  if (signal.Get() == m_Signal.Get()) m_React(signal);
}

void SignalReceiverListener::OnCreate() {
  Subscriber::OnCreate();
  m_SignalReceiver = GetComponent<SignalReceiver>();
  // A receiver already on the object is used with its reactions; one is added only when there is
  // none, so React can rely on it.
  if (!m_SignalReceiver) m_SignalReceiver = GetObject().AddComponent<SignalReceiver>();
}

void SignalReceiverListener::React(const Signal& signal) {
  // A signal without a reaction gives null here and is passed over.
  if (const auto* reaction = m_SignalReceiver->GetReaction(signal)) (*reaction)();
}

}  // namespace Vandrel::EventBus
