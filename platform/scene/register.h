#pragma once

namespace platform {

// The math value types and the scene's own classes.
void RegisterScene();

}  // namespace platform
