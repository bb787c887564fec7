#pragma once

namespace Vandrel {

// Registers the buttons, popups, loading screen and joysticks, and the popup manager's start-up hook.
void RegisterFrameworkUi();

}  // namespace Vandrel
