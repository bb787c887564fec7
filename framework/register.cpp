#include "framework/register.h"

#include <utility>

#include "framework/eventbus/register.h"
#include "framework/math/register.h"
#include "framework/runtime/register.h"
#include "framework/tween/tween_manager.h"
#include "framework/ui/register.h"
#include "framework/util/register.h"
#include "platform/register.h"

namespace Vandrel {

void RegisterFramework() {
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  platform::RegisterPlatform();

  RegisterMath();
  RegisterUtil();
  RegisterRuntime();
  RegisterTweenEngine();
  RegisterEventBus();
  RegisterFrameworkUi();
}

}  // namespace Vandrel
