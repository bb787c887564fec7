#pragma once

namespace game {

void RegisterGameplay();

}  // namespace game
