// The targets that need a world: shape files, templates and remote values.
#include <cmath>
#include <optional>

#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_controller.h"
#include "game/gameplay/level_shape_handler.h"
#include "game/gameplay/rope_pin.h"
#include "game/register.h"
#include "game/services/remote_config_loader.h"
#include "platform/kits/rope/rope_solver.h"
#include "platform/kits/rope/tuning.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/world.h"
#include "tests/fuzz/targets.h"

using namespace platform;

namespace test::fuzz {
namespace {

constexpr double kFrame = 1.0 / 60;

class WorldTarget : public Target {
 protected:
  WorldTarget() { game::RegisterGame(); }

  std::optional<World> world;
};

// Loads the input over the game's first level, and steps its ropes.
class ShapeTarget : public WorldTarget {
 public:
  ShapeTarget() {
    world.emplace(WorldOptions{.firstScene = "LoadingScene"});
    for (int frame = 0; frame < 600 && !FindObjectOfType<game::GameManager>(); ++frame) world->Step(kFrame);
    world->Step(kFrame);
    SceneObject& level = game::LevelController::Instance()->currentLevel->GetObject();
    level.SetActive(true);
    // Every later step is as long as this frame: one substep, since a whole frame's twelve would be most of a
    // run.
    world->Step(1.0 / rope::kSubstepsPerSecond);
    handler_ = level.GetComponent<game::LevelShapeHandler>();
    solver_ = level.GetComponentInChildren<rope::RopeSolver>();
    for (const auto& rope : handler_->ropeData) {
      for (const int index : rope.actor->SolverIndices())
        particles_.emplace_back(index, solver_->Position(index));
      for (const auto& pin : rope.pins) pins_.emplace_back(pin, pin->GetTransform().Position());
    }
  }

 private:
  bool Feed(std::string_view input) override {
    Resources::OverrideFile("LevelsData/Normal/" + handler_->Name() + ".json", std::string(input));
    handler_->LoadLevel();
    SceneGraph::Get().EndFrame();
    if (!log.errors.empty()) {
      for (const auto& [index, position] : particles_)
        Require(solver_->Position(index) == position, "a refused shape changes nothing");
      return false;
    }
    rope::RopeSolver::StepAll();
    Require(log.errors.empty(), "an accepted shape can be simulated");
    for (const auto& [index, position] : particles_) {
      Require(std::isfinite(solver_->Position(index).Magnitude() + solver_->Velocity(index).Magnitude()),
              "the ropes stay finite");
      solver_->SetPosition(index, position);
      solver_->SetVelocity(index, {});
    }
    for (const auto& [pin, position] : pins_) pin->GetTransform().SetPosition(position);
    return true;
  }

  Ref<game::LevelShapeHandler> handler_;
  Ref<rope::RopeSolver> solver_;
  std::vector<std::pair<int, Vector3>> particles_;
  std::vector<std::pair<Ref<game::RopePin>, Vector3>> pins_;
};

// Loads the input, copies it into the scene, and destroys both.
class TemplateTarget : public WorldTarget {
  // The assets that inputs make or name stay until the world ends.
  static constexpr int kRunsPerWorld = 2000;

  bool Feed(std::string_view input) override {
    if (runs_++ % kRunsPerWorld == 0) world.emplace(WorldOptions{.runStartupHooks = false});
    Resources::OverrideFile("Input.json", std::string(input));
    Ref<SceneObject> original;
    const bool accepted = Accepts<AssetError>([&] { original = Resources::Load<SceneObject>("Input"); });
    if (accepted) {
      DestroyImmediate(&Instantiate(*original));
      Resources::Unload(original);
    }
    SceneGraph::Get().EndFrame();
    return accepted;
  }

  int runs_ = 0;
};

// Takes the input as the server's answer, and puts it in force.
class RemoteTarget : public WorldTarget {
 public:
  RemoteTarget() { world.emplace(WorldOptions{.runStartupHooks = false}); }

 private:
  bool Feed(std::string_view input) override {
    if (!Accepts<FormatError>([&] { sdk::RemoteValues::Receive(input); })) return false;
    StartAsync(sdk::RemoteValues::Activate());
    StopEveryRoutine();
    game::RemoteConfigLoader::ApplyFetchedRemoteConfig();
    return true;
  }
};

}  // namespace

std::unique_ptr<Target> MakeShapeTarget() { return std::make_unique<ShapeTarget>(); }
std::unique_ptr<Target> MakeTemplateTarget() { return std::make_unique<TemplateTarget>(); }
std::unique_ptr<Target> MakeRemoteTarget() { return std::make_unique<RemoteTarget>(); }

}  // namespace test::fuzz
