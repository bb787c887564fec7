// Loading and unloading scenes: the files of assets/Scenes, numbered in assets/project.json.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/delegate.h"
#include "platform/scene/scene_object.h"

namespace platform {

// A scene that is or was loaded. A default one is not valid.
struct Scene {
  bool IsValid() const { return id != 0; }
  bool IsLoaded() const;
  std::vector<SceneObject*> RootObjects() const;
  bool operator==(const Scene&) const = default;

  int id = 0;
  std::string name;
  int buildIndex = -1;
};

enum class LoadMode { Single, Additive };

// A load or an unload under way. They finish in the order they were asked for, at the start of a frame.
struct SceneOperation {
  // While false, a scene that has been read waits, with a progress of 0.9.
  bool allowActivation = true;
  float progress = 0;
  bool isDone = false;
  // Why it failed, which has been logged. A failed load is done and changes nothing.
  std::string error;
  Event<> completed;
};

namespace Scenes {

// The scene takes its place at the start of the next frame. A single load drops the loads still waiting.
std::shared_ptr<SceneOperation> Load(std::string_view name, LoadMode mode = LoadMode::Single);
// The same, but the present scene is drawn once more before the file is read.
std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name);

// The out-of-range error for an index that no scene has.
const std::string& NameOf(int buildIndex);
// Among the loaded scenes; not valid when there is none.
Scene Find(std::string_view name);
const std::vector<Scene>& All();  // In the order they were loaded.
Scene Active();
void SetActive(const Scene& scene);

// After the scene's creation and enable hooks, before its start hooks.
Event<const Scene&, LoadMode>& Loaded();
Event<const Scene&>& Unloaded();

// For the world and the frame loop. The first load of a world throws the asset error instead of logging it.
void Begin();
void AdvanceLoads(bool first = false);

}  // namespace Scenes

}  // namespace platform
