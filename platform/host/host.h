// Runs a world in a window, by the real clock, until the player or the game ends it.
#pragma once

#include <string>

#include "platform/scene/world.h"

namespace platform {

enum class Redraw {
  WhenChanged,  // A frame that would look as the one on screen is neither drawn nor presented.
  Always,
  // Draws every frame, and logs an error for each run of frames that would not have been drawn although
  // they look different from the one that would be on screen.
  Checked,
};

struct HostOptions {
  std::string title;
  std::string icon;  // A picture file in the asset folder.
  WorldOptions world;
  Redraw redraw = Redraw::WhenChanged;
};

// Gives the exit code. Throws when the window can't be opened or the world can't be booted.
int RunInWindow(const HostOptions& options);

// The user's usual folder for a program's data, made if need be. Empty, with a warning, when there is none.
std::string UserDataFolder(const std::string& program);

}  // namespace platform
