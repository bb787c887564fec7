#include "framework/runtime/register.h"

#include "framework/runtime/base_mono.h"
#include "framework/runtime/runtime.h"
#include "platform/core/registry.h"

namespace Vandrel {

void RegisterRuntime() {
  Runtime::RegisterHub();
  platform::Register<Mono, BaseMono>();
}

}  // namespace Vandrel
