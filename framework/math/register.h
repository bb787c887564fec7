// Makes the math types known to assets by name.
#pragma once

namespace Vandrel {

void RegisterMath();

}  // namespace Vandrel
