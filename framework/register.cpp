#include "framework/register.h"

#include "framework/math/register.h"
#include "framework/util/register.h"

namespace Vandrel {

void RegisterFramework() {
  RegisterMath();
  RegisterUtil();
}

}  // namespace Vandrel
