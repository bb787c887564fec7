/*
 * Adds one bolt to the simulation of the solver above, switched off until the enable hook runs,
 * and leaves it to the solver's step to keep the bolt at the transform.
 */
#include "platform/kits/rope/rope_collider.h"

#include "platform/core/registry.h"
#include "platform/scene/transform.h"

namespace platform::rope {

void RopeCollider::Describe(TypeBuilder<RopeCollider>& type) {
  type.Field("radius", &RopeCollider::radius).Field("height", &RopeCollider::height);
}

void RopeCollider::OnCreate() {
  RopeSolver& solver = RopeSolver::Above(*this);
  number_ = solver.simulation_.AddBolt(GetTransform().Position(), radius, height);
  solver.simulation_.SetBoltActive(number_, false);
  // Must be added once per AddBolt, because the solver finds colliders by bolt number.
  solver.colliders_.emplace_back(this);
  solver_ = solver;
}

void RopeCollider::OnEnable() {
  if (solver_) solver_->simulation_.SetBoltActive(number_, true);
}

void RopeCollider::OnDisable() {
  if (solver_) solver_->simulation_.SetBoltActive(number_, false);
}

}  // namespace platform::rope
