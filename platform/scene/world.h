// One run of the program, from boot to teardown. There is one at a time. The host steps it by the real clock;
// tests, tools and benchmarks by their own.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace platform {

// Where the assets are for a program in a `bin` folder, built or installed.
std::string DefaultAssetFolder();

struct WorldOptions {
  std::string dataFolder;  // Empty: nothing is saved.
  std::string assetFolder = DefaultAssetFolder();
  int width = 540;
  int height = 960;
  // False gives a bare world: only the engine's own start-up hooks run.
  bool runStartupHooks = true;
  // Loaded unless a start-up hook asks for another. Empty for none.
  std::string firstScene;
  // Files that stand in for those of the asset folder; one without bytes is hidden.
  std::map<std::string, std::optional<std::string>> files;
};

class World {
 public:
  // Throws the asset error when the project file or the first scene can't be loaded.
  explicit World(const WorldOptions& options);
  // Raises focus loss and quit, destroys every object and resets all per-world state.
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // One frame, `seconds` after the last.
  void Step(double seconds);
};

}  // namespace platform
