#pragma once

namespace game {

void RegisterServices();

}  // namespace game
