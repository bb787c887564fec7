#include "framework/register.h"

#include "framework/math/register.h"

namespace Vandrel {

void RegisterFramework() { RegisterMath(); }

}  // namespace Vandrel
