/*
 * Registers the flag enums and the components, then adds the hook that clears the global bus's
 * instance.
 */
#include "framework/eventbus/register.h"

#include "framework/eventbus/event_bus.h"
#include "framework/eventbus/global_bus.h"
#include "framework/eventbus/logger.h"
#include "framework/eventbus/signals.h"
#include "platform/scene/frame_loop.h"

using namespace platform;

namespace Vandrel::EventBus {
namespace {

// An asset gives one flag by its name, or several as their sum.
void RegisterFlags() {
  RegisterEnum<EventBus::SubscriptionTarget>();
  RegisterEnum<Subscriber::SubscriptionTarget>();
  RegisterEnum<SignalEmitter::EmitTarget>();
}

void RegisterComponents() {
  // GlobalBus and Logger name only IEventBus in their descriptions; this states that a bus is
  // itself a subscriber.
  TypeBuilder<IEventBus>().Implements<ISubscriber>();
  Register<GlobalBus, EventBusBase, EventBus, Subscriber, Utils::Logger>();
  Register<SignalEmitter, DirectorSignalEmitter, SignalListener, SignalReceiverListener>();
}

}  // namespace
}  // namespace Vandrel::EventBus

void Vandrel::RegisterEventBus() {
  EventBus::RegisterFlags();
  EventBus::RegisterComponents();
  // Has to run before a scene loads, as a bus there with InitOnAwake makes itself the instance. It
  // only drops the reference; the next use of Instance makes a new bus.
  AddStartupHook(Startup::BeforeFirstScene, EventBus::GlobalBus::ForgetInstance);
}
