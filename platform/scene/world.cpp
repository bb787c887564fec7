/*
 * Boots, steps and tears down the one world. The constructor starts the application, sets up
 * screen, assets and project, and runs the start-up hooks around the loading of the first scene.
 * The destructor raises quit and then tears down; a boot that fails part-way takes the same
 * teardown without raising quit.
 */
#include "platform/scene/world.h"

#include <filesystem>

#include "platform/core/operating_system.h"
#include "platform/register.h"
#include "platform/scene/application.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/project.h"
#include "platform/scene/resources.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/scenes.h"
#include "platform/scene/screen.h"

namespace platform {
namespace {

// May meet a half-built world, since the constructor's catch block calls it too. Per-world state
// ends last, as the earlier steps may still use it.
void TearDown() {
  SceneGraph& graph = SceneGraph::Get();
  graph.DestroyTrees(graph.Roots());
  StopEveryRoutine();
  Application::End();
  // Templates, and whatever the destroy hooks made, go while the systems they may touch still exist.
  graph.DestroyTrees(graph.Roots());
  graph.DestroyTrees(graph.Roots(SceneGraph::kDormant));
  graph.EndFrame();
  EndWorldState();
}

}  // namespace

std::string DefaultAssetFolder() {
  const std::filesystem::path program = ProgramPath();
  return program.parent_path().parent_path() / "share/loose-ends/assets";
}

World::World(const WorldOptions& options) {
  // Thrown outside the try block, so that a refused second world doesn't tear down the running
  // one.
  if (Application::IsPlaying()) throw InvalidOperationError("There is a world already.");
  RegisterPlatform();
  try {
    Application::Begin(options.dataFolder);
    Screen::SetSize(options.width, options.height);
    Resources::SetFolder(options.assetFolder);
    for (const auto& [file, bytes] : options.files) Resources::OverrideFile(file, bytes);
    Project::Get();
    Scenes::Begin();
    RunStartupHooks(Startup::Engine);
    if (!options.firstScene.empty()) Scenes::Load(options.firstScene);
    // These hooks run before the loads are advanced, so one can still ask for a different first
    // scene.
    if (options.runStartupHooks) RunStartupHooks(Startup::BeforeFirstScene);
    Scenes::AdvanceLoads(true);
    if (options.runStartupHooks) RunStartupHooks(Startup::AfterFirstScene);
  } catch (...) {
    TearDown();
    throw;
  }
}

World::~World() {
  Application::RaiseQuit();
  TearDown();
}

void World::Step(double seconds) { FrameLoop::RunFrame(seconds); }

}  // namespace platform
