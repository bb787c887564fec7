/*
 * Registers the framework first and then the game's own parts, ending with the service screens.
 */
#include "game/register.h"

#include <utility>

#include "framework/register.h"
#include "game/gameplay/register.h"
#include "game/screens/register.h"
#include "game/screens/service_screens.h"
#include "game/services/register.h"
#include "game/tools/register.h"

namespace game {

void RegisterGame() {
  static bool registered = false;
  // The flag is set as it is read, so a second call returns here and nothing is registered twice.
  if (std::exchange(registered, true)) return;
  Vandrel::RegisterFramework();

  RegisterGameplay();
  RegisterScreens();
  RegisterServices();
  RegisterTools();
  Vandrel::GameService::RegisterServiceScreens();
}

}  // namespace game
