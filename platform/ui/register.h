#pragma once

namespace platform {

// Registers the UI kit's types, and puts the input, pointer and canvas steps into every world's frame loop.
void RegisterUi();

}  // namespace platform
