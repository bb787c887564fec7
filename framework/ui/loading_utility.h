// Scene loading by build index or by name.
#pragma once

#include "platform/scene/scenes.h"

namespace Vandrel::Loader::LoadingUtility {

using Operation = std::shared_ptr<platform::SceneOperation>;
using LoadedCallback = platform::Action<const platform::Scene&, platform::LoadMode>;

inline Operation LoadAsync(std::string_view name, platform::LoadMode mode) {
  return platform::Scenes::LoadAsync(name, mode);
}
// The index is turned into a name first, so both overloads end in the same load by name.
inline Operation LoadAsync(int buildIndex, platform::LoadMode mode) {
  return LoadAsync(platform::Scenes::NameOf(buildIndex), mode);
}

inline Operation UnloadAsync(std::string_view name) { return platform::Scenes::UnloadAsync(name); }
// Goes through the name as well, like the load by index.
inline Operation UnloadAsync(int buildIndex) { return UnloadAsync(platform::Scenes::NameOf(buildIndex)); }

inline void RegisterOnLoaded(const LoadedCallback& callback) { platform::Scenes::Loaded() += callback; }
// Removal works by matching, so pass the callback that was given to RegisterOnLoaded.
inline void UnRegisterOnLoaded(const LoadedCallback& callback) { platform::Scenes::Loaded() -= callback; }

}  // namespace Vandrel::Loader::LoadingUtility
