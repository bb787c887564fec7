#include "framework/register.h"

namespace Vandrel {

void RegisterFramework() {}

}  // namespace Vandrel
