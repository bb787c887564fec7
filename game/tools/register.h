#pragma once

namespace game {

// The stand-alone helper components and the grid-rope prototype.
void RegisterTools();

}  // namespace game
