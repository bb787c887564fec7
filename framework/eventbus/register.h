// Makes the event bus's components known to assets.
#pragma once

namespace Vandrel {

void RegisterEventBus();

}  // namespace Vandrel
