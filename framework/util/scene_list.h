// Which scenes are loaded, and which the game has.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/project.h"
#include "platform/scene/scenes.h"

namespace Vandrel::C {

inline std::vector<platform::Scene> GetLoadedScenes() { return platform::Scenes::All(); }

// Their names, by build index.
inline std::vector<std::string> GetScenesInBuild() { return platform::Project::Get().scenes; }

inline bool SceneContains(std::string_view sceneName) {
  return std::ranges::count(GetScenesInBuild(), sceneName) > 0;
}

}  // namespace Vandrel::C
