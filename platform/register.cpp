#include "platform/register.h"

#include <utility>

#include "platform/scene/register.h"

namespace platform {

void RegisterPlatform() {
  static bool registered = false;
  if (std::exchange(registered, true)) return;

  RegisterScene();
}

}  // namespace platform
