/*
 * Ties one rope of the simulation to its scene object. Creation adds the rope to the solver above
 * and leaves it switched off, and the enable and disable hooks then switch it. Points derives the
 * drawn line from the simulated particles on each call, and Revision and CurrentLength go through
 * it.
 */
#include "platform/kits/rope/rope_actor.h"

#include <numeric>

#include "platform/core/registry.h"
#include "platform/scene/transform.h"

namespace platform::rope {
namespace {

// The way by which an end trails its transform is spread over this many particles.
constexpr int kCatchUpParticles = 8;

}  // namespace

void RopeActor::Describe(TypeBuilder<RopeActor>& type) {
  type.Field("head", &RopeActor::head).Field("tail", &RopeActor::tail);
}

void RopeActor::OnCreate() {
  RopeSolver& solver = RopeSolver::Above(*this);
  number_ = solver.simulation_.AddRope(head->Position(), tail->Position());
  solver.simulation_.SetRopeActive(number_, false);
  // Joins the list in the same order as ropes are numbered, since the solver looks actors up by
  // rope number.
  solver.actors_.emplace_back(this);
  solver_ = solver;
  std::iota(solverIndices_.begin(), solverIndices_.end(), Simulation::FirstParticle(number_));
}

void RopeActor::OnEnable() {
  if (solver_) solver_->simulation_.SetRopeActive(number_, true);
}

void RopeActor::OnDisable() {
  if (solver_) solver_->simulation_.SetRopeActive(number_, false);
}

Vector3 RopeActor::Anchor(End end) const {
  const Ref<Transform>& anchor = end == End::Head ? head : tail;
  // With the transform gone, the last target given to the simulation serves as the anchor.
  return anchor ? anchor->Position() : solver_->simulation_.Anchor(number_, end);
}

std::span<const int> RopeActor::SolverIndices() const {
  if (!solver_) return {};
  return solverIndices_;
}

std::span<const Vector3> RopeActor::Points() const {
  if (!solver_) return {};
  std::array<Vector3, kParticlesPerRope> points;
  solver_->simulation_.CopyPositions(number_, points);

  const Vector3 up(0, kEndHeight, 0);
  const Vector3 headLag = Anchor(End::Head) + up - points.front(),
                tailLag = Anchor(End::Tail) + up - points.back();
  for (int i = 0; i < kCatchUpParticles; i++) {
    // The end particle takes the whole lag and its neighbours a quickly falling share: at i = 4 of
    // 8 it is 0.5² = 0.25.
    const float left = 1 - static_cast<float>(i) / kCatchUpParticles;
    points[i] += headLag * (left * left);
    points[kParticlesPerRope - 1 - i] += tailLag * (left * left);
  }

  if (points != points_) {
    points_ = points;
    revision_++;
  }
  return points_;
}

std::uint64_t RopeActor::Revision() const {
  // The revision only moves on inside Points, so it would be stale without this call.
  Points();
  return revision_;
}

float RopeActor::CurrentLength() const {
  const std::span<const Vector3> points = Points();
  float length = 0;
  for (std::size_t i = 1; i < points.size(); i++) length += (points[i] - points[i - 1]).Magnitude();
  return length;
}

}  // namespace platform::rope
