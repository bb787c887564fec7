// Runs a world in a window, by the real clock, until the player or the game ends it.
#pragma once

#include <string>

#include "platform/scene/world.h"

namespace platform {

struct HostOptions {
  std::string title;
  std::string icon;  // A picture file in the asset folder.
  WorldOptions world;
};

// Gives the exit code. Throws when the window can't be opened or the world can't be booted.
int RunInWindow(const HostOptions& options);

// The user's usual folder for a program's data, made if need be. Empty, with a warning, when there is none.
std::string UserDataFolder(const std::string& program);

}  // namespace platform
