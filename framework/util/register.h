// Makes the utility types known to assets by name.
#pragma once

namespace Vandrel {

void RegisterUtil();

}  // namespace Vandrel
