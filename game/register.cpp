#include "game/register.h"

namespace game {

void RegisterGame() {}

}  // namespace game
