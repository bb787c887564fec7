// The bodies, and how they move. What happens where they meet is in contacts.cpp.
#include "platform/kits/rope/simulation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/error.h"

namespace platform::rope {
namespace {

constexpr int kLast = kParticlesPerRope - 1;
constexpr float kSubstep = 1.0f / kSubstepsPerSecond;

// Far enough for any scene, near enough that no square overflows.
constexpr float kLargestCoordinate = 1e6f;

// The test is negated so that NaN, which fails every comparison, is refused too.
Lanes Checked(const Vector3& v, const char* name) {
  for (const float part : {v.x, v.y, v.z}) {
    if (!(std::abs(part) <= kLargestCoordinate)) throw ArgumentError("The vector is out of range.", name);
  }
  return ToLanes(v);
}

Lanes EndAbove(const Vector3& anchor) { return Checked(anchor, "anchor") + Upward(kEndHeight); }

bool Same(Lanes a, Lanes b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

}  // namespace

int Simulation::AddRope(const Vector3& headAnchor, const Vector3& tailAnchor) {
  const Lanes head = EndAbove(headAnchor), tail = EndAbove(tailAnchor);
  const int first = FirstParticle(RopeCount());
  ropes_.push_back({{head, tail}, {head, tail}});
  // Rope particles must stay contiguous from index 0, so the bolts' particles behind them are cut
  // off. The next Advance rebuilds them.
  positions_.resize(first);
  for (int i = 0; i <= kLast; i++)
    positions_.push_back(head + (tail - head) * (static_cast<float>(i) / kLast));
  moves_.resize(positions_.size());
  Rearrange();
  return RopeCount() - 1;
}

int Simulation::AddBolt(const Vector3& foot, float radius, float height) {
  // Negated as a whole, so that a NaN radius or height is refused as well.
  if (!(radius > 0 && radius <= height && height <= kLargestCoordinate)) {
    throw ArgumentOutOfRangeError("radius", "A bolt's radius must lie between 0 and its height.");
  }
  bolts_.push_back({Checked(foot, "foot"), radius, height});
  Rearrange();
  return BoltCount() - 1;
}

void Simulation::SetRopeActive(int rope, bool active) {
  // Setting the same state again costs nothing: it neither wakes the ropes nor forces a rebuild.
  if (std::exchange(At(ropes_, rope).active, active) != active) Rearrange();
}

void Simulation::SetBoltActive(int bolt, bool active) {
  if (std::exchange(At(bolts_, bolt).active, active) != active) Rearrange();
}

bool Simulation::IsRopeActive(int rope) const { return At(ropes_, rope).active; }

void Simulation::MoveAnchor(int rope, End end, const Vector3& anchor) {
  const Lanes target = EndAbove(anchor);
  Rope& moved = At(ropes_, rope);
  // Only the target changes. endFrom keeps the old place, and Advance leads the end from one to
  // the other over its substeps.
  if (!Same(std::exchange(moved.endTo[static_cast<int>(end)], target), target) && moved.active) Wake();
}

Vector3 Simulation::Anchor(int rope, End end) const {
  return ToVector(At(ropes_, rope).endTo[static_cast<int>(end)] - Upward(kEndHeight));
}

void Simulation::PlaceBolt(int bolt, const Vector3& foot) {
  const Lanes target = Checked(foot, "foot");
  if (!Same(std::exchange(At(bolts_, bolt).foot, target), target)) Rearrange();
}

Vector3 Simulation::Position(int particle) const {
  // Bolt particles lie behind those of the ropes, and the span keeps them out of reach of a
  // caller's index.
  const std::span ofRopes(positions_.data(), FirstParticle(RopeCount()));
  return ToVector(At(ofRopes, particle));
}

Vector3 Simulation::Velocity(int particle) const {
  const std::span ofRopes(moves_.data(), FirstParticle(RopeCount()));
  // A move is the way made in one substep, so dividing by the substep's length gives a velocity.
  // SetVelocity does the reverse.
  return ToVector(At(ofRopes, particle) / kSubstep);
}

void Simulation::CopyPositions(int rope, std::span<Vector3, kParticlesPerRope> positions) const {
  // Called only for its check of the number, before raw pointers are taken.
  At(ropes_, rope);
  std::transform(&positions_[FirstParticle(rope)], &positions_[FirstParticle(rope)] + kParticlesPerRope,
                 positions.begin(), ToVector);
}

void Simulation::SetPosition(int particle, const Vector3& position) {
  const std::span ofRopes(positions_.data(), FirstParticle(RopeCount()));
  const Lanes placed = At(ofRopes, particle) = Checked(position, "position");
  if (const int along = particle % kParticlesPerRope; along == 0 || along == kLast) {
    Rope& rope = ropes_[RopeOf(particle)];
    // Both are set, or the next substep would draw the end back towards its old anchor.
    rope.endFrom[along / kLast] = rope.endTo[along / kLast] = placed;
  }
  // A jump is not counted in travelled_, so the near pairs can no longer be relied on and have to
  // be found again.
  Rearrange();
}

void Simulation::SetVelocity(int particle, const Vector3& velocity) {
  const std::span ofRopes(moves_.data(), FirstParticle(RopeCount()));
  At(ofRopes, particle) = Checked(velocity, "velocity") * kSubstep;
  Wake();
}

void Simulation::Wake() {
  asleep_ = false;
  dozeSubsteps_ = 0;
}

void Simulation::Rearrange() {
  rearranged_ = true;
  Wake();
}

// Turns frame time into whole substeps and carries the remainder over. While asleep it returns at
// once, which leaves the last reported contacts standing.
void Simulation::Advance(float seconds) {
  if (asleep_) return;
  // Rebuilding waits until here, so many changes in one frame cost a single build.
  if (std::exchange(rearranged_, false)) BuildCapsules();

  // The slack keeps a frame of 1/60 s from falling a rounding error short of its last substep.
  constexpr double kSlack = 1e-3;
  // Time beyond kLongestAdvance is dropped rather than caught up later.
  if (seconds > 0) substepsOwed_ += double{std::min(seconds, kLongestAdvance)} * kSubstepsPerSecond;
  const int substeps = static_cast<int>(substepsOwed_ + kSlack);
  substepsOwed_ -= substeps;
  // With 3.9996 owed, the slack grants 4 substeps and leaves -0.0004, which is cleared here so
  // that such errors do not add up.
  if (std::abs(substepsOwed_) < kSlack) substepsOwed_ = 0;

  const int anchorSubsteps =
      std::min(substeps, static_cast<int>(kLongestAnchorMove * kSubstepsPerSecond + 0.5f));
  for (int i = 1; i <= substeps && !asleep_; i++) {
    // Anchors finish early in a long frame and then hold: with 10 substeps and a limit of 4,
    // progress runs 0.25, 0.5, 0.75, 1 and stays at 1.
    Substep(std::min(1.0f, static_cast<float>(i) / static_cast<float>(anchorSubsteps)));
    SleepIfStill();
  }
  // A frame too short for a substep must keep endFrom, or the anchor's way would be lost and the
  // end would jump after it.
  if (substeps > 0) {
    for (Rope& rope : ropes_) rope.endFrom = rope.endTo;
  }
  ReportContacts();
}

// Predict must come first, since it writes the moves and the reach by which GatherConstraints
// picks its pairs. Positions change only in Move, after the solver has corrected all ropes
// together.
void Simulation::Substep(float anchorProgress) {
  for (int rope = 0; rope < RopeCount(); rope++) {
    if (ropes_[rope].active) Predict(rope, anchorProgress);
  }
  GatherConstraints();
  SolveConstraints();
  for (int rope = 0; rope < RopeCount(); rope++) {
    if (ropes_[rope].active) Move(rope);
  }
  if (std::any_of(travelled_.begin(), travelled_.end(), [](float way) { return way > kPairSkin; })) {
    FindNearPairs();
  }
}

// The moves that the rope would make if nothing stood in its way.
void Simulation::Predict(int rope, float anchorProgress) {
  constexpr float kPull = kTension * kSubstep * kSubstep;
  // Viscosity takes this share of a particle's move and gives half of it back from each neighbour,
  // so it evens out differences without slowing a rope that moves as one.
  constexpr float kKept = 1 - kDrag * kSubstep - kViscosity;
  const Lanes fall = Upward(kGravity * kSubstep * kSubstep);
  const Lanes* position = &positions_[FirstParticle(rope)];
  Lanes* move = &moves_[FirstParticle(rope)];

  Lanes largest = {};
  // Holds the left neighbour's old move, which the loop has already overwritten, so both
  // neighbours count with their old moves.
  Lanes before = move[0];
  for (int i = 1; i < kLast; i++) {
    // Points towards the middle of the neighbours and vanishes there: at 1 between 0 and 4 it is
    // -1 + 3 = 2.
    const Lanes bend = (position[i - 1] - position[i]) + (position[i + 1] - position[i]);
    const Lanes next = move[i] * kKept + (before + move[i + 1]) * (kViscosity / 2) + (bend * kPull - fall);
    before = std::exchange(move[i], next);
    largest = Higher(largest, next * next);
  }

  for (const int end : {0, 1}) {
    const Lanes from = ropes_[rope].endFrom[end], to = ropes_[rope].endTo[end];
    Lanes way = from + (to - from) * anchorProgress - position[end * kLast];
    // A distant anchor is approached in capped steps. The rest is made up later, as the way is
    // measured from the actual position.
    if (const float length = std::sqrt(Inner(way, way)); length > kLongestMove) way *= kLongestMove / length;
    move[end * kLast] = way;
    largest = Higher(largest, way * way);
  }
  // The largest squares are kept per axis, so this may exceed the longest predicted move but never
  // falls below it: moves of (3, 0, 0) and (0, 4, 0) give 5.
  reach_[rope] = travelled_[rope] + std::sqrt(largest[0] + largest[1] + largest[2]);
}

void Simulation::Move(int rope) {
  Lanes* position = &positions_[FirstParticle(rope)];
  Lanes* move = &moves_[FirstParticle(rope)];
  float* limit = &moveLimits_[FirstParticle(rope)];

  float longest = 0;
  for (int i = 0; i <= kLast; i++) {
    Lanes way = move[i];
    // Keeps the rope's underside from sinking below height 0.
    if (position[i][1] + way[1] < kRopeRadius) way[1] = kRopeRadius - position[i][1];
    float squared = Inner(way, way);
    // Takes the limit that the contacts set and restores the default, as AddConstraint only ever
    // lowers it.
    if (const float most = std::exchange(limit[i], kLongestMove); squared > most * most) {
      way *= most / std::sqrt(squared);
      squared = most * most;
    }
    // The shortened move is stored because the next Predict starts from it. Otherwise motion that
    // was stopped here would come back.
    move[i] = way;
    position[i] += way;
    longest = std::max(longest, squared);
  }
  travelled_[rope] += std::sqrt(longest);
}

// Judges by drift and not by speed, which a contact can keep above zero without going anywhere.
void Simulation::SleepIfStill() {
  // Remembers the positions at the start of each window of kSleepTime. Wake resets the counter, so
  // the snapshot always matches the present number of particles.
  if (dozeSubsteps_++ == 0) dozePositions_ = positions_;
  if (dozeSubsteps_ < static_cast<int>(kSleepTime * kSubstepsPerSecond)) return;
  dozeSubsteps_ = 0;
  asleep_ = std::equal(
      positions_.begin(), positions_.end(), dozePositions_.begin(),
      [](Lanes now, Lanes then) { return Inner(now - then, now - then) < kSleepDrift * kSleepDrift; });
  if (!asleep_) return;
  // Leftover moves would show up as velocities during sleep and set the ropes going again on
  // waking.
  std::fill(moves_.begin(), moves_.end(), Lanes{});
  substepsOwed_ = 0;
}

}  // namespace platform::rope
