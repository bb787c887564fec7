// Which operating system the program runs on.
#pragma once

#include <string>

namespace platform {

enum class OperatingSystem { Linux, Android, Ios, MacOs, Windows };

OperatingSystem CurrentSystem();
// For the rest of the world, as a test of another system's path needs.
void PretendSystem(OperatingSystem system);

// The running program's own file; empty when the system won't tell.
std::string ProgramPath();

}  // namespace platform
