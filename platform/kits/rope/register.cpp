/*
 * Registers the rope components with the engine and, through a startup hook, adds the stepping of
 * all solvers to the frame loop's BeforeStep phase.
 */
#include "platform/kits/rope/register.h"

#include "platform/core/registry.h"
#include "platform/kits/rope/rope_actor.h"
#include "platform/kits/rope/rope_collider.h"
#include "platform/kits/rope/rope_renderer.h"
#include "platform/scene/frame_loop.h"

namespace platform::rope {

void RegisterRopes() {
  Register<RopeSolver, RopeActor, RopeCollider, RopeRenderer>();
  AddStartupHook(Startup::Engine,
                 [] { FrameLoop::AddStep(Phase::BeforeStep, "Ropes", &RopeSolver::StepAll); });
}

}  // namespace platform::rope
