// Which operating system the program runs on.
#pragma once

namespace platform {

enum class OperatingSystem { Linux, Android, Ios, MacOs, Windows };

OperatingSystem CurrentSystem();
// For the rest of the world, as a test of another system's path needs.
void PretendSystem(OperatingSystem system);

}  // namespace platform
