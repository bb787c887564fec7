#include "framework/util/register.h"

#include "framework/util/colors.h"
#include "framework/util/network.h"
#include "framework/util/time_scale.h"
#include "platform/core/per_world.h"
#include "platform/core/registry.h"

namespace Vandrel {

void RegisterUtil() {
  platform::RegisterEnum<C::ColoringMode>();
  platform::RegisterEnum<C::ETimeScale>();
  platform::RegisterEnum<ENetworkStatus>();
  platform::RegisterEnum<ENetworkResponseType>();
  platform::ResetWithWorld(C::timeScale, C::timeScaleCinematic);
}

}  // namespace Vandrel
