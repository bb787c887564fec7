#pragma once

namespace platform {

// Adds this layer's types and start-up hooks to the registry.
// Further calls do nothing.
void RegisterPlatform();

}  // namespace platform
