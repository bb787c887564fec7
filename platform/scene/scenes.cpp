/*
 * Queues scene loads and unloads and carries them out from the front when AdvanceLoads is called.
 * A load reads its JSON file into a dormant tree, waits there if activation is held back, then
 * moves its objects into a newly numbered scene; an unload destroys the roots of a loaded one. A
 * finished request reports to its caller through the operation they share.
 */
#include "platform/scene/scenes.h"

#include <algorithm>
#include <deque>

#include "platform/core/log.h"
#include "platform/scene/asset_reader.h"
#include "platform/scene/project.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

struct Request {
  std::string name;
  std::optional<LoadMode> mode;  // None for an unload.
  std::int64_t firstFrame = 0;
  std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
  Ref<SceneObject> holder;  // The dormant parent of the objects that have been read.
};

struct State {
  std::vector<Scene> loaded;
  std::deque<Request> requests;
  // Raised before use, so ids start at 1; 0 and -1 have meanings of their own in SceneGraph.
  int lastId = 0;
  Event<const Scene&, LoadMode> onLoaded;
  Event<const Scene&> onUnloaded;
};

State& TheState() { return PerWorld<State>(); }

std::shared_ptr<SceneOperation> Ask(std::string_view name, std::optional<LoadMode> mode,
                                    std::int64_t firstFrame) {
  return TheState().requests.emplace_back(Request{std::string(name), mode, firstFrame}).operation;
}

// Takes a copy, because Activate passes an element of the very list that is erased from here.
void Unload(Scene scene) {
  SceneGraph& graph = SceneGraph::Get();
  std::vector<Scene>& loaded = TheState().loaded;
  if (std::erase(loaded, scene) == 0) return;
  for (std::vector<SceneObject*> roots; !(roots = graph.Roots(scene.id)).empty();) {
    // The active scene changes before the hooks run, so that roots they create land in a scene
    // that stays. With no other scene left they land in this one, and the next round destroys
    // them.
    if (graph.activeScene == scene.id && !loaded.empty()) graph.activeScene = loaded.front().id;
    graph.DestroyTrees(roots);  // Their hooks may make more.
  }
  if (graph.activeScene == scene.id)
    graph.activeScene = loaded.empty() ? SceneGraph::kKept : loaded.front().id;
  Guarded([&] { Scenes::Unloaded()(scene); });
}

void Activate(const Request& request) {
  State& state = TheState();
  if (request.mode == LoadMode::Single) {
    while (!state.loaded.empty()) Unload(state.loaded.back());
  }
  const std::vector<std::string>& names = Project::Get().scenes;
  const auto listed = std::ranges::find(names, request.name);
  const Scene scene{++state.lastId, request.name,
                    listed == names.end() ? -1 : static_cast<int>(listed - names.begin())};
  state.loaded.push_back(scene);
  // An additive load leaves the active scene alone unless no other is loaded.
  if (state.loaded.size() == 1) Scenes::SetActive(scene);
  SceneGraph::Get().PlaceChildren(*request.holder, scene.id);
  Guarded([&] { Scenes::Loaded()(scene, *request.mode); });
}

void Read(Request& request) {
  const std::string file = "Scenes/" + request.name + ".json";
  // The holder is stored before the build, so that Finish can destroy a half-built tree if reading
  // fails.
  request.holder = SceneGraph::Get().NewDormant(request.name, nullptr);
  BuildObject(*request.holder, Resources::ReadJson(file), file);
  request.operation->progress = 0.9f;
}

// An unload has no holder, and after Activate a load's holder has given up its children. The flags
// are set before `completed`, so its handlers see a finished operation.
void Finish(const Request& request) {
  DestroyImmediate(request.holder);
  request.operation->progress = 1;
  request.operation->isDone = true;
  Guarded([&] { request.operation->completed(); });
}

}  // namespace

bool Scene::IsLoaded() const { return std::ranges::count(TheState().loaded, *this) > 0; }

std::vector<SceneObject*> Scene::RootObjects() const {
  return IsValid() ? SceneGraph::Get().Roots(id) : std::vector<SceneObject*>();
}

std::shared_ptr<SceneOperation> Scenes::Load(std::string_view name, LoadMode mode) {
  if (mode == LoadMode::Single) {
    // The queue is swapped out first, so handlers of `completed` can ask for more without changing
    // the one being walked.
    for (const Request& dropped : std::exchange(TheState().requests, {})) Finish(dropped);
  }
  return Ask(name, mode, 0);
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
  return Ask(name, mode, Time::FrameCount() + 1);
}

std::shared_ptr<SceneOperation> Scenes::UnloadAsync(std::string_view name) {
  // The name is looked up when the request's turn comes, so a load queued earlier can be found.
  return Ask(name, std::nullopt, 0);
}

const std::string& Scenes::NameOf(int buildIndex) {
  const std::vector<std::string>& names = Project::Get().scenes;
  if (buildIndex < 0 || buildIndex >= std::ssize(names)) throw ArgumentOutOfRangeError("buildIndex");
  return names[buildIndex];
}

Scene Scenes::Find(std::string_view name) {
  const auto found = std::ranges::find(TheState().loaded, name, &Scene::name);
  return found == TheState().loaded.end() ? Scene() : *found;
}

const std::vector<Scene>& Scenes::All() { return TheState().loaded; }

Scene Scenes::Active() {
  const auto found = std::ranges::find(TheState().loaded, SceneGraph::Get().activeScene, &Scene::id);
  return found == TheState().loaded.end() ? Scene() : *found;
}

void Scenes::SetActive(const Scene& scene) {
  if (!scene.IsLoaded()) throw ArgumentError("The scene is not loaded.", "scene");
  SceneGraph::Get().activeScene = scene.id;
}

Event<const Scene&, LoadMode>& Scenes::Loaded() { return TheState().onLoaded; }
Event<const Scene&>& Scenes::Unloaded() { return TheState().onUnloaded; }

// A world starts in an empty scene without a name, so that there is always one to make objects in.
void Scenes::Begin() { SetActive(TheState().loaded.emplace_back(Scene{++TheState().lastId})); }

void Scenes::AdvanceLoads(bool first) {
  std::deque<Request>& requests = TheState().requests;
  // What these requests ask for in turn waits for the next frame.
  for (std::size_t left = requests.size(); left > 0 && !requests.empty(); --left) {
    Request& next = requests.front();
    // A request that is not due holds up those behind it, which keeps the order.
    if (next.firstFrame > Time::FrameCount()) return;
    try {
      // A holder that is already there means the file was read in an earlier call and the scene is
      // waiting for activation.
      if (next.mode && !next.holder) Read(next);
      if (next.mode && !next.operation->allowActivation) return;
    } catch (const Exception& error) {
      if (first) throw;
      next.operation->error = error.what();
      Log::CurrentException();
    }
    // Taken out of the queue before its hooks and handlers run, since a single Load in one of them
    // replaces the contents of the queue.
    const Request request = std::move(next);
    requests.pop_front();
    if (!request.mode) {
      Unload(Find(request.name));
    } else if (request.operation->error.empty()) {
      Activate(request);
    }
    Finish(request);
  }
}

}  // namespace platform
