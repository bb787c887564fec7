// Timeline signals on the bus, where the reference to the signal's asset is itself the event.
#pragma once

#include "framework/eventbus/subscriber.h"
#include "platform/timeline/signals.h"

namespace Vandrel::EventBus {

using Signal = platform::Ref<platform::SignalAsset>;

// These act on the global bus.
namespace SignalExtensions {

void Invoke(Signal signal);
// The argument error when that action is subscribed to that signal already.
void Subscribe(Signal signal, const platform::Action<>& action, int order = 0);
void UnSubscribe(Signal signal, const platform::Action<>& action);

}  // namespace SignalExtensions

// What the two emitters share.
class SignalEmitterBase : public platform::Component {
 public:
  // A bus that several flags reach gets the signal once for each.
  enum class EmitTarget {
    None = 0,
    Global = 1,
    This = 2,
    Parent = 4,  // The nearest bus above.
    Childs = 8,  // Every bus on this object and its active descendants.
  };
  VANDREL_BUS_FLAGS(EmitTarget)

  using DefaultBase = SignalEmitterBase;
  static void Describe(platform::TypeBuilder<SignalEmitterBase>& type);

  EmitTarget m_EmitTo = EmitTarget::Global;

 protected:
  SignalEmitterBase() = default;
  // A missing signal does nothing.
  void Emit(Signal signal) const;
};

// Fired by code or by a wired handler.
class SignalEmitter : public SignalEmitterBase {
 public:
  static void Describe(platform::TypeBuilder<SignalEmitter>& type);

  void Invoke() { Emit(m_Signal); }
  void Invoke(Signal signal) { Emit(signal ? signal : m_Signal); }

  Signal m_Signal;
};

// Fired by the signal markers of a timeline.
class DirectorSignalEmitter : public SignalEmitterBase, public platform::INotificationReceiver {
 public:
  static void Describe(platform::TypeBuilder<DirectorSignalEmitter>& type);

  void OnNotify(platform::Object* origin, const platform::INotification* notification,
                const platform::Value& context) override;
  void Invoke(Signal signal) { Emit(signal); }
};

// Raises m_React for one signal.
class SignalListener : public Listener<Signal> {
 public:
  static void Describe(platform::TypeBuilder<SignalListener>& type);
  void React(const Signal& signal) override;

  Signal m_Signal;
  platform::Event<Signal> m_React;
};

// Raises the reactions of the signal receiver on its scene object, which it adds when there is none.
class SignalReceiverListener : public Listener<Signal> {
 public:
  void React(const Signal& signal) override;

 protected:
  void OnCreate() override;

 private:
  platform::Ref<platform::SignalReceiver> m_SignalReceiver;
};

}  // namespace Vandrel::EventBus
