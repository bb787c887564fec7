// One rope of the solver above it, hung between two transforms. Disabled, it leaves the simulation at once.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/kits/rope/rope_solver.h"

namespace platform::rope {

class RopeActor : public Component {
 public:
  static void Describe(TypeBuilder<RopeActor>& type);

  // The rope's ends hang kEndHeight above these. An end whose transform is gone stays where it was.
  Ref<Transform> head, tail;

  // The rope joins its solver when its object is first active. Until then these two are empty.
  Ref<RopeSolver> Solver() const { return solver_; }
  // Its particles, from head to tail.
  std::span<const int> SolverIndices() const;
  // Its number in the solver's simulation; -1 before it has joined.
  int Number() const { return number_; }

  // The centre line to draw, in world space. Its ends are at the transforms even when these have moved since
  // the solver's step.
  std::span<const Vector3> Points() const;
  // Changes when Points() does, and only then.
  std::uint64_t Revision() const;
  float CurrentLength() const;
  float Radius() const { return kRopeRadius; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RopeSolver;
  Vector3 Anchor(End end) const;

  Ref<RopeSolver> solver_;
  int number_ = -1;
  std::array<int, kParticlesPerRope> solverIndices_{};
  mutable std::array<Vector3, kParticlesPerRope> points_;
  mutable std::uint64_t revision_ = 0;
};

}  // namespace platform::rope
