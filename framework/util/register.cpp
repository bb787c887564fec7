#include "framework/util/register.h"

#include "framework/util/colors.h"
#include "framework/util/time_scale.h"
#include "platform/core/registry.h"

namespace Vandrel {

void RegisterUtil() {
  platform::RegisterEnum<C::ColoringMode>({"Tint", "Multiply", "Replace", "ReplaceKeepAlpha", "Add"});
  platform::RegisterEnum<C::ETimeScale>({"Default", "Unscaled", "GameCinematic"});
}

}  // namespace Vandrel
