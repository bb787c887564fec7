#include "framework/util/register.h"

#include "framework/util/colors.h"
#include "framework/util/network.h"
#include "framework/util/time_scale.h"
#include "platform/core/per_world.h"
#include "platform/core/registry.h"

namespace Vandrel {

void RegisterUtil() {
  platform::RegisterEnum<C::ColoringMode>({"Tint", "Multiply", "Replace", "ReplaceKeepAlpha", "Add"});
  platform::RegisterEnum<C::ETimeScale>({"Default", "Unscaled", "GameCinematic"});
  platform::RegisterEnum<ENetworkStatus>({"PendingCheck", "NoDnsConnection", "WalledGarden", "Connected"});
  platform::RegisterEnum<ENetworkResponseType>(
      {"HttpStatusCode", "ResponseContent", "ResponseContainContent"});
  platform::ResetWithWorld(C::timeScale, C::timeScaleCinematic);
}

}  // namespace Vandrel
