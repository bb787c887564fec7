/*
 * Answers which system the program runs on from state that lives as long as the world, so a
 * pretended system ends with it, and finds the program's own file through the link that Linux
 * keeps under /proc.
 */
#include "platform/core/operating_system.h"

#include <filesystem>

#include "platform/core/per_world.h"

namespace platform {
namespace {

struct State {
  OperatingSystem system = OperatingSystem::Linux;  // The only one that has a host.
};

}  // namespace

OperatingSystem CurrentSystem() { return PerWorld<State>().system; }
void PretendSystem(OperatingSystem system) { PerWorld<State>().system = system; }

std::string ProgramPath() {
  std::error_code givesEmptyPath;
  return std::filesystem::read_symlink("/proc/self/exe", givesEmptyPath);
}

}  // namespace platform
