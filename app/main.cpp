/*
 * Turns the command line into one run of the game. The parsed options either print the usage text
 * or become the settings of a world that runs in a window, whose result is the exit code. Errors
 * thrown on the way, from a bad option to a data folder already in use, reach the handler in main,
 * which prints them to stderr and returns failure.
 */
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/options.h"
#include "game/gameplay/loading_controller.h"
#include "game/register.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/host/host.h"
#include "platform/scene/frame_loop.h"
#include "platform/storage/folder_lock.h"

namespace {

constexpr const char* kProgram = "loose-ends";

int Play(const app::Options& options) {
  game::RegisterGame();
  platform::AddStartupHook(platform::Startup::BeforeFirstScene, game::Loader::Init);
  platform::WorldOptions world;
  world.dataFolder = options.dataFolder.empty() ? platform::UserDataFolder(kProgram) : options.dataFolder;
  // Before anything opens a file there: two copies would each commit their own progress over the other's.
  const std::optional<platform::FolderLock> lock = platform::FolderLock::Take(world.dataFolder);
  if (!lock) {
    throw platform::InvalidOperationError("The game is already running with the data folder " +
                                          platform::Escape(world.dataFolder) + ".");
  }
  world.width = options.windowSize.x;
  world.height = options.windowSize.y;
  // The lock is a local of this function, so it lives until the window's loop has returned, and
  // the folder stays claimed for the whole run.
  return platform::RunInWindow(
      {.title = "Loose Ends", .icon = "Art/AppIcon.svg", .world = world, .redraw = options.redraw});
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const app::Options options = app::ParseOptions({argv + 1, argv + argc});
    if (!options.help) return Play(options);
    std::fputs(app::kUsage, stdout);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error.what());
    return EXIT_FAILURE;
  }
}
