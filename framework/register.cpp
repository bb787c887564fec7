#include "framework/register.h"

#include "framework/math/register.h"
#include "framework/util/register.h"

#include <utility>

#include "platform/register.h"

namespace Vandrel {

void RegisterFramework() {
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  platform::RegisterPlatform();

  RegisterMath();
  RegisterUtil();
}

}  // namespace Vandrel
