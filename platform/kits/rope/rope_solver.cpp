/*
 * Drives the simulation from the scene. Solvers enter a per-world list when created, and StepAll
 * walks it once per call, dropping those that are gone. Each step hands the current anchors and
 * bolt positions to the simulation, advances it and then raises both contact events.
 */
#include "platform/kits/rope/rope_solver.h"

#include "platform/core/log.h"
#include "platform/core/per_world.h"
#include "platform/kits/rope/rope_actor.h"
#include "platform/kits/rope/rope_collider.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace platform::rope {
namespace {

struct Solvers {
  std::vector<Ref<RopeSolver>> all;
};

}  // namespace

Ref<RopeActor> RopeSolver::ActorOfParticle(int particle) const {
  // A negative index goes to At unchanged, so that it cannot be taken for a particle of rope 0.
  return At(actors_, particle < 0 ? particle : Simulation::RopeOf(particle));
}

Ref<RopeCollider> RopeSolver::ColliderAt(int index) const { return At(colliders_, index); }

RopeSolver& RopeSolver::Above(const Component& member) {
  const Ref<RopeSolver> solver = member.GetComponentInParent<RopeSolver>();
  if (!solver) throw InvalidOperationError("\"" + member.Name() + "\" is not beneath a rope solver.");
  return *solver;
}

void RopeSolver::OnCreate() { PerWorld<Solvers>().all.emplace_back(this); }

void RopeSolver::StepAll() {
  // Indexed, with the count taken beforehand, because a listener may add a solver and make the
  // vector reallocate during the loop.
  auto& all = PerWorld<Solvers>().all;
  std::erase_if(all, [](const Ref<RopeSolver>& solver) { return !solver; });
  // A solver that a listener makes has not been started yet, and waits for the next frame.
  for (std::size_t i = 0, count = all.size(); i < count; i++) {
    if (RopeSolver* solver = all[i]; solver && solver->IsActiveAndEnabled()) Guarded([&] { solver->Step(); });
  }
}

void RopeSolver::Step() {
  for (int rope = 0; rope < simulation_.RopeCount(); rope++) {
    if (!simulation_.IsRopeActive(rope)) continue;
    for (const End end : {End::Head, End::Tail})
      simulation_.MoveAnchor(rope, end, actors_[rope]->Anchor(end));
  }
  for (int bolt = 0; bolt < simulation_.BoltCount(); bolt++) {
    // The bolt of a collider that is gone is left where it was.
    if (colliders_[bolt]) simulation_.PlaceBolt(bolt, colliders_[bolt]->GetTransform().Position());
  }
  // Anchors and bolts have to be in place first, as a change to them is also what wakes a sleeping
  // simulation.
  simulation_.Advance(Time::Delta());
  onParticleCollision(simulation_.RopeContacts());
  onCollision(simulation_.BoltContacts());
}

}  // namespace platform::rope
