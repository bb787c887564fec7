// Simulates the ropes and colliders beneath its scene object, in world space and game time.
#pragma once

#include <span>
#include <vector>

#include "platform/core/delegate.h"
#include "platform/kits/rope/simulation.h"
#include "platform/scene/component.h"

namespace platform::rope {

class RopeActor;
class RopeCollider;

class RopeSolver : public Component {
 public:
  using Contacts = std::span<const Contact>;

  // Both are raised on every frame, after the start hooks and before the per-frame hooks: also while the
  // ropes sleep, while time stands still, and when the list is empty.
  Event<Contacts> onParticleCollision;  // both bodies are simplices, of different ropes
  Event<Contacts> onCollision;          // a simplex and a collider

  // A simplex is the segment between two neighbouring particles; this is the first of them.
  int ParticleOfSimplex(int simplex) const { return simplex; }
  // Empty once the component has been destroyed.
  Ref<RopeActor> ActorOfParticle(int particle) const;
  Ref<RopeCollider> ColliderAt(int index) const;

  // By solver index; see RopeActor::SolverIndices.
  Vector3 Position(int index) const { return simulation_.Position(index); }
  Vector3 Velocity(int index) const { return simulation_.Velocity(index); }
  void SetPosition(int index, const Vector3& position) { simulation_.SetPosition(index, position); }
  void SetVelocity(int index, const Vector3& velocity) { simulation_.SetVelocity(index, velocity); }

  const Simulation& GetSimulation() const { return simulation_; }

  // The frame loop's step.
  static void StepAll();

 protected:
  void OnCreate() override;

 private:
  friend class RopeActor;
  friend class RopeCollider;

  // The solver that `member` belongs to; the invalid-operation error when there is none above it.
  static RopeSolver& Above(const Component& member);
  void Step();

  Simulation simulation_;
  std::vector<Ref<RopeActor>> actors_;        // by rope number
  std::vector<Ref<RopeCollider>> colliders_;  // by bolt number
};

}  // namespace platform::rope
