/*
 * Makes the helper components and the enums among their fields known to the platform's registry in
 * a single call.
 */
#include "game/tools/register.h"

#include "game/tools/checkpoints.h"
#include "game/tools/device_setup.h"
#include "game/tools/grid_rope.h"
#include "game/tools/layout_aids.h"
#include "game/tools/movers.h"
#include "game/tools/random_pickers.h"
#include "game/tools/relays.h"
#include "game/tools/timers.h"
#include "platform/core/registry.h"

namespace game {

void RegisterTools() {
  using namespace Quenbrask::Tools;
  using platform::Register;
  platform::RegisterEnum<EPointState>();
  platform::RegisterEnum<SkinType>();
  // The qualified name settles which Rope is meant, whatever other Rope is visible here.
  Register<Surface, ItemSlot, Point, Quenbrask::Tools::Rope>();
  Register<Checkpoint, CheckpointHandler, DisableAfterTime, Timer>();
  // The first two declare no Describe of their own and inherit the one in ContactRelay.
  Register<CollisionEventHandler, TriggerEventHandler, OnEnableEvent, OnDisableEvent>();
  Register<RandomGreetingMsg, RandomMatColor, RandomNpc, RandomObj>();
  Register<RotateCameraAround, RotateObject, TranslateObject, UVScroller, IKControl>();
  Register<AutoQualitySetting, NeverSleep, GridGenerator, TestDirection, GUIDAttribute>();
}

}  // namespace game
