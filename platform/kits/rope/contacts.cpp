// Where bodies meet. Contacts are measured before a substep's moves are made, while every capsule is known to
// be on the right side of every other, and the moves are then corrected to respect them.
#include <algorithm>
#include <cmath>

#include "platform/kits/rope/simulation.h"

namespace platform::rope {
namespace {

constexpr float kTiny = 1e-12f;

// Room that is set aside so that stepping does not allocate. A denser pile than this still works.
constexpr std::size_t kNearPairsPerCapsule = 24;
constexpr std::size_t kContactsPerCapsule = 4;

// The comparison with zero is written so that NaN also becomes 0.
float Unit(float value) {
  value = value > 0 ? value : 0;
  return value < 1 ? value : 1;
}

// Tips a normal that is nearly vertical to one side of a segment that runs along `axis`.
Lanes Leaning(Lanes normal, Lanes axis) {
  Lanes side = {axis[2], 0, -axis[0], 0};
  const float length = std::sqrt(Inner(side, side));
  // An axis that is vertical or a single point gives no side to lean towards. The second test lets
  // through normals whose horizontal part is already longer than kLeastLean.
  if (length < kTiny || normal[1] * normal[1] < 1 - kLeastLean * kLeastLean) return normal;
  // The side is the one towards which the normal already tips, so leaning does not carry the
  // contact across the axis. The result has length one, as the squares of its two parts,
  // kLeastLean² and 1 - kLeastLean², add up to one.
  side /= Inner(side, normal) < 0 ? -length : length;
  return side * kLeastLean + Upward(std::copysign(std::sqrt(1 - kLeastLean * kLeastLean), normal[1]));
}

}  // namespace

// Lays the capsules out body by body, ropes first and bolts last, an order that firstRival and
// ReportContacts rely on. An inactive rope keeps its particles, so that indices stay valid, but
// gets no capsules and so meets nothing.
void Simulation::BuildCapsules() {
  const int ropeParticles = FirstParticle(RopeCount());
  capsules_.clear();
  // Cuts off the bolt particles of the previous build, which are appended afresh below. Without
  // this they would pile up.
  positions_.resize(ropeParticles);
  inverseMasses_.assign(ropeParticles, 1);

  for (int rope = 0; rope < RopeCount(); rope++) {
    if (!ropes_[rope].active) continue;
    const int head = FirstParticle(rope), tail = head + kParticlesPerRope - 1;
    for (int i = head; i < tail; i++) capsules_.push_back({i, i + 1, 0, kRopeRadius, rope, Kind::Segment});
    for (const int end : {head, tail}) {
      capsules_.push_back({end, end, kPostDrop, kPostRadius, rope, Kind::Post});
      inverseMasses_[end] = kEndInverseMass;
    }
  }
  for (int number = 0; number < BoltCount(); number++) {
    const Bolt& bolt = bolts_[number];
    if (!bolt.active) continue;
    const int foot = static_cast<int>(positions_.size());
    positions_.push_back(bolt.foot);
    // The axis stops one radius short of the top, where the round cap takes over: with height 2
    // and radius 0.5 it ends at 1.5. AddBolt keeps the radius within the height, so the axis never
    // points downwards.
    positions_.push_back(bolt.foot + Upward(bolt.height - bolt.radius));
    capsules_.push_back({foot, foot + 1, 0, bolt.radius, RopeCount() + number, Kind::Bolt});
  }

  moves_.resize(positions_.size());
  // Only the bolt particles are new here. Their inverse mass of zero means that no contact can
  // move them.
  inverseMasses_.resize(positions_.size(), 0);
  moveLimits_.assign(positions_.size(), kLongestMove);
  dozePositions_.reserve(positions_.size());
  travelled_.resize(ropes_.size() + bolts_.size());
  reach_.resize(travelled_.size());

  const int count = static_cast<int>(capsules_.size());
  boxes_.resize(count);
  // Walks backwards so that `rival` is the index where the next body's capsules begin. With
  // capsules 0 to 4 on one rope and 5 on a bolt, the rope's get 5, and the bolt gets the count,
  // which leaves it no rivals.
  for (int i = count - 1, rival = count; i >= 0; i--) {
    if (i + 1 < count && capsules_[i].body != capsules_[i + 1].body) rival = i + 1;
    boxes_[i].firstRival = capsules_[i].kind == Kind::Bolt ? count : rival;
  }
  pairFinder_.Reserve(count, count * kNearPairsPerCapsule);
  nearPairs_.reserve(count * kNearPairsPerCapsule);
  constraints_.reserve(count * kContactsPerCapsule);
  ropeContacts_.reserve(count * kContactsPerCapsule);
  boltContacts_.reserve(count);
  FindNearPairs();
}

void Simulation::FindNearPairs() {
  for (std::size_t i = 0; i < capsules_.size(); i++) {
    const Capsule& capsule = capsules_[i];
    const Lanes a = positions_[capsule.a], b = positions_[capsule.b];
    // Two boxes grown like this overlap while their surfaces are within 2 * kPairSkin +
    // kContactMargin along each axis. That leaves both bodies a skin's worth of travel before
    // Substep has to search again.
    const float room = capsule.radius + kPairSkin + kContactMargin / 2;
    boxes_[i].low = Lower(a, b) - Upward(capsule.drop) - room;
    boxes_[i].high = Higher(a, b) - Upward(capsule.drop) + room;
  }

  nearPairs_.clear();
  for (const auto [a, b] : pairFinder_.Find(boxes_)) {
    // The distance between the axes' own boxes is a cheap lower bound that spares most pairs a measurement.
    const float radii = capsules_[a].radius + capsules_[b].radius;
    // Per axis, the gap between the grown boxes, negative where they overlap. Adding the growth
    // back gives the gap between the axes' boxes: gaps of 3 and 4 on two axes put the capsules'
    // axes at least 5 apart.
    const Lanes overlap = Higher(boxes_[a].low - boxes_[b].high, boxes_[b].low - boxes_[a].high);
    const Lanes apart = Higher(overlap + (radii + 2 * kPairSkin + kContactMargin), Lanes{});
    const float due = std::sqrt(Inner(apart, apart)) - radii - kContactMargin;
    // `due` is how far the two bodies must travel together before they can come within the contact
    // margin.
    if (due < 2 * kPairSkin) nearPairs_.push_back({due, capsules_[a].body, capsules_[b].body, a, b});
  }
  // Travel counts from the moment `due` was set, so both start again together.
  std::fill(travelled_.begin(), travelled_.end(), 0.0f);
  std::fill(reach_.begin(), reach_.end(), 0.0f);
}

// Finds the nearest points of two segments: a first guess along A as if both were endless lines,
// the best point on B for it, then the best point on A for that one, each kept between 0 and 1.
// The offset runs from B to A, which gives the contact normal its direction.
inline Simulation::Closest Simulation::Measure(const Capsule& a, const Capsule& b) const {
  const Lanes axisA = positions_[a.b] - positions_[a.a], axisB = positions_[b.b] - positions_[b.a];
  // A post's drop is applied here, since its particle is the rope's end and not the post's own
  // centre.
  const Lanes between = positions_[a.a] - positions_[b.a] + Upward(b.drop - a.drop);
  const float aa = Inner(axisA, axisA), bb = Inner(axisB, axisB), ab = Inner(axisA, axisB);
  const float onA = Inner(axisA, between), onB = Inner(axisB, between);
  const float perA = 1 / (aa + kTiny), perB = 1 / (bb + kTiny);

  // The tiny terms let parallel axes and the single point of a post take the same road as the rest.
  const float guess = Unit((ab * onB - onA * bb) / std::max(aa * bb - ab * ab, kTiny));
  const float nearGuess = Unit((ab * guess + onB) * perB);
  const float alongA = Unit((ab * nearGuess - onA) * perA);
  const float alongB = aa > 0 ? nearGuess : Unit(onB * perB);
  const Lanes offset = between + axisA * alongA - axisB * alongB;
  return {offset, alongA, alongB, std::sqrt(Inner(offset, offset))};
}

void Simulation::GatherConstraints() {
  constraints_.clear();
  for (NearPair& pair : nearPairs_) {
    // A pair is measured only once the bodies' travel, with the coming substep's moves included,
    // could have used up `due`.
    if (reach_[pair.bodyA] + reach_[pair.bodyB] < pair.due) continue;
    const Capsule &a = capsules_[pair.capsuleA], &b = capsules_[pair.capsuleB];
    const Closest closest = Measure(a, b);
    // The travel so far is added because later checks compare against running totals. With 0.3
    // travelled and 0.5 of room left, `due` becomes 0.8.
    pair.due = travelled_[pair.bodyA] + travelled_[pair.bodyB] + closest.distance - a.radius - b.radius -
               kContactMargin;
    if (reach_[pair.bodyA] + reach_[pair.bodyB] >= pair.due) AddConstraint(a, b, closest);
  }
}

inline void Simulation::AddConstraint(const Capsule& a, const Capsule& b, const Closest& closest) {
  Constraint& constraint = constraints_.emplace_back();
  constraint.particles = {a.a, a.b, b.a, b.b};
  // Signed so that the weighted sum of the four moves is the motion of A's contact point relative
  // to B's. With alongA 0.25 and alongB 0.5 they are 0.75, 0.25, -0.5 and -0.5.
  constraint.weights = {1 - closest.alongA, closest.alongA, closest.alongB - 1, -closest.alongB};
  constraint.gap = closest.distance - a.radius - b.radius;

  // Axes meet only when they were placed so. The later body then goes on top, and nothing limits their moves.
  const bool apart = closest.distance > 1e-5f;
  constraint.normal = apart ? closest.offset / closest.distance : Upward(-1);
  // A segment that touches a bolt, or lies beneath a post, gets a normal with some sideways part,
  // so the push can slide it off instead of balancing it.
  if (a.kind == Kind::Segment && b.kind != Kind::Segment &&
      (b.kind == Kind::Bolt || constraint.normal[1] < 0)) {
    constraint.normal = Leaning(constraint.normal, positions_[a.b] - positions_[a.a]);
  } else if (a.kind == Kind::Post && b.kind == Kind::Segment && constraint.normal[1] > 0) {
    constraint.normal = Leaning(constraint.normal, positions_[b.b] - positions_[b.a]);
  }

  // The nearer the axes, the shorter the moves that Move will allow these particles. The solver
  // stops after a fixed number of rounds, and what it leaves unsolved must not carry one axis
  // through the other.
  const float limit = apart ? closest.distance * kSafeShareOfDistance : kLongestMove;
  float yield = 0;
  for (int i = 0; i < 4; i++) {
    const int particle = constraint.particles[i];
    constraint.responses[i] = constraint.weights[i] * inverseMasses_[particle];
    yield += constraint.responses[i] * constraint.weights[i];
    moveLimits_[particle] = std::min(moveLimits_[particle], limit);
  }
  // Scaled so that a push of 1 parts the contact points by 1. Two segments of unit masses that
  // touch at their middles have a yield of 4 * 0.25 = 1, so each particle moves by 0.5.
  for (float& response : constraint.responses) response /= yield;
}

// Each constraint sees the moves as the ones before it left them, so the corrections spread
// through a pile over the iterations.
void Simulation::SolveConstraints() {
  for (int iteration = 0; iteration < kContactIterations; iteration++) {
    for (Constraint& constraint : constraints_) {
      const auto& [p0, p1, p2, p3] = constraint.particles;
      const auto& weights = constraint.weights;
      const Lanes relative = (moves_[p0] * weights[0] + moves_[p1] * weights[1]) +
                             (moves_[p2] * weights[2] + moves_[p3] * weights[3]);
      // A later iteration may take back what an earlier one pushed, but a contact never pulls.
      const float change = std::max(-(constraint.gap + Inner(relative, constraint.normal)), -constraint.push);
      if (change == 0) continue;
      // With a gap of 0.1 and an approach of 0.3 the push is 0.2. If another contact then parts
      // the pair by 0.5, the change is -0.2 and not -0.5, so the total returns to zero and stops
      // there.
      constraint.push += change;
      for (int i = 0; i < 4; i++) {
        moves_[constraint.particles[i]] += constraint.normal * (change * constraint.responses[i]);
      }
    }
  }
}

void Simulation::ReportContacts() {
  ropeContacts_.clear();
  boltContacts_.clear();
  for (const NearPair& pair : nearPairs_) {
    // The moves are done by now, so travel alone decides here, where GatherConstraints has to add
    // the predicted move.
    if (travelled_[pair.bodyA] + travelled_[pair.bodyB] < pair.due) continue;
    const Capsule &a = capsules_[pair.capsuleA], &b = capsules_[pair.capsuleB];
    if (a.kind == Kind::Post || b.kind == Kind::Post) continue;
    const float distance = Measure(a, b).distance - a.radius - b.radius;
    if (distance > kContactMargin) continue;
    // Only `b` is tested, which relies on pairs naming the lower capsule first and on bolts being
    // built last.
    if (b.kind == Kind::Bolt) {
      boltContacts_.push_back({a.a, b.body - RopeCount(), distance});
    } else {
      ropeContacts_.push_back({a.a, b.a, distance});
    }
  }
}

}  // namespace platform::rope
