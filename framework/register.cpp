/*
 * Registers the platform first and then the framework's modules one after another, all from a
 * single function guarded by a flag.
 */
#include "framework/register.h"

#include <utility>

#include "framework/audio/sound.h"
#include "framework/eventbus/register.h"
#include "framework/framerate/variable_frame_rate.h"
#include "framework/math/register.h"
#include "framework/pool/pool_components.h"
#include "framework/runtime/register.h"
#include "framework/spring/spring_components.h"
#include "framework/tween/tween_manager.h"
#include "framework/ui/register.h"
#include "framework/util/register.h"
#include "platform/register.h"

namespace Vandrel {

void RegisterFramework() {
  static bool registered = false;
  // The flag is set before any registration runs, so a call made from inside one of them returns
  // at once instead of starting over.
  if (std::exchange(registered, true)) return;
  platform::RegisterPlatform();

  RegisterMath();
  RegisterUtil();
  RegisterRuntime();
  RegisterTweenEngine();
  RegisterEventBus();
  RegisterFrameworkUi();
  RegisterObjectPool();
  RegisterSoundPlayer();
  RegisterSprings();
  RegisterFrameRate();
}

}  // namespace Vandrel
