// Makes the screens, their controls and their effects known to assets.
#pragma once

namespace game {

void RegisterScreens();

}  // namespace game
