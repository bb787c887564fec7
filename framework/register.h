#pragma once

namespace Vandrel {

// Adds this layer's types and start-up hooks to the registry, after those of the layers beneath it.
// Further calls do nothing.
void RegisterFramework();

}  // namespace Vandrel
