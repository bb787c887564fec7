/*
 * Runs one frame of a world in a fixed order: time, input and scene loading, then as many fixed
 * steps as are due, then the steps, routines and late steps, and last the drawing. AddStep lets
 * other code put work into a phase, for the current world alone. Startup hooks are shared by all
 * worlds, so a hook is the place to add a step to each.
 */
#include "platform/scene/frame_loop.h"

#include <array>
#include <deque>

#include "platform/core/enum_names.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

struct Step {
  std::string name;
  Action<> run;
};

using Steps = std::array<std::deque<Step>, MemberCount<Phase>()>;

std::deque<Step>& StepsOf(Phase phase) { return At(PerWorld<Steps>(), static_cast<int>(phase)); }

void RunInserted(Phase phase) {
  // Adding at the end of a deque leaves its elements in place, so a step may do so while it runs.
  const std::deque<Step>& steps = StepsOf(phase);
  for (std::size_t i = 0; i < steps.size(); ++i) Guarded(steps[i].run);  // A step may add another.
}

Event<>& HooksOf(Startup moment) {
  static std::array<Event<>, MemberCount<Startup>()> hooks;
  return At(hooks, static_cast<int>(moment));
}

}  // namespace

void FrameLoop::AddStep(Phase phase, std::string name, Action<> step) {
  StepsOf(phase).push_back({std::move(name), std::move(step)});
}

void FrameLoop::RunFrame(double realSeconds) {
  SceneGraph& graph = SceneGraph::Get();
  Time::BeginFrame(realSeconds);
  RunInserted(Phase::TimeUpdate);
  RunInserted(Phase::Input);
  Scenes::AdvanceLoads();
  graph.RunStarts();

  while (Time::NextFixedStep()) {
    graph.RunFixedSteps();
    RunInserted(Phase::FixedStep);
    RunInserted(Phase::Physics);
    ResumeRoutines(Beat::AfterPhysics);
    RunInserted(Phase::AfterPhysics);
    RunInserted(Phase::FixedStepEnd);
  }

  // Starts are run again before the steps and before drawing, for components that were added in
  // between.
  graph.RunStarts();
  RunInserted(Phase::BeforeStep);
  graph.RunSteps();
  RunInserted(Phase::Step);
  ResumeRoutines(Beat::Frame);
  RunInserted(Phase::Routines);
  RunInserted(Phase::Tweens);
  graph.RunLateSteps();
  RunInserted(Phase::LateStep);

  graph.RunStarts();
  RunInserted(Phase::Draw);
  ResumeRoutines(Beat::EndOfFrame);
  RunInserted(Phase::EndOfFrame);
  graph.EndFrame();
}

void AddStartupHook(Startup moment, Action<> hook) { HooksOf(moment) += hook; }

void RunStartupHooks(Startup moment) {
  const auto hooks = HooksOf(moment).Listeners();
  if (!hooks) return;
  for (const auto& hook : *hooks) Guarded([&] { static_cast<Action<>::Body&>(*hook).Call(); });
}

}  // namespace platform
