/*
 * Registers the hub, the component bases and the touch relay, and has the save and finger events
 * reset with the world, which as globals they would outlive.
 */
#include "framework/runtime/register.h"

#include "framework/runtime/base_mono.h"
#include "framework/runtime/data.h"
#include "framework/runtime/my_input.h"
#include "framework/runtime/runtime.h"
#include "platform/core/per_world.h"
#include "platform/core/registry.h"

namespace Vandrel {

void RegisterRuntime() {
  Runtime::RegisterHub();
  platform::Register<Mono, BaseMono, MyInput>();
  platform::ResetWithWorld(Data::OnSaveEvent, MyInput::FingerDownEvent, MyInput::FingerUpEvent,
                           MyInput::FingerMoveEvent);
}

}  // namespace Vandrel
