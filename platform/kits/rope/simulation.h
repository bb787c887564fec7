// The rope solver: elastic bands over a floor at y = 0 that collide with each other, with the posts under
// their ends and with bolts. It knows nothing of scenes, can be copied, and repeats bit for bit.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/kits/rope/tuning.h"
#include "platform/math/lanes.h"
#include "platform/physics/pair_finder.h"

namespace platform::rope {

// Two surfaces that touch or nearly do. A rope's segment is named by the particle it begins at.
struct Contact {
  int bodyA;       // a segment
  int bodyB;       // a segment of another rope, or a bolt's number
  float distance;  // between the surfaces; negative when they overlap
};

enum class End { Head, Tail };

// An index that names nothing throws the index error, and a vector that is not finite or lies absurdly far
// away throws the argument error.
class Simulation {
 public:
  // Ropes and bolts are numbered from 0 as they are added. A rope starts straight between its anchors.
  int AddRope(const Vector3& headAnchor, const Vector3& tailAnchor);
  int AddBolt(const Vector3& foot, float radius = kBoltRadius, float height = kBoltHeight);
  int RopeCount() const { return static_cast<int>(ropes_.size()); }
  int BoltCount() const { return static_cast<int>(bolts_.size()); }

  // What is switched off keeps its number and its shape, but neither moves nor touches anything.
  void SetRopeActive(int rope, bool active);
  void SetBoltActive(int bolt, bool active);
  bool IsRopeActive(int rope) const;

  // The rope's end travels to kEndHeight above the anchor during the next Advance.
  void MoveAnchor(int rope, End end, const Vector3& anchor);
  Vector3 Anchor(int rope, End end) const;
  // The bolt is there at once.
  void PlaceBolt(int bolt, const Vector3& foot);

  // A rope's kParticlesPerRope particles are consecutive, from its head to its tail.
  static constexpr int FirstParticle(int rope) { return rope * kParticlesPerRope; }
  static constexpr int RopeOf(int particle) { return particle / kParticlesPerRope; }
  Vector3 Position(int particle) const;
  Vector3 Velocity(int particle) const;
  void CopyPositions(int rope, std::span<Vector3, kParticlesPerRope> positions) const;
  // Placing an end particle takes its anchor along.
  void SetPosition(int particle, const Vector3& position);
  void SetVelocity(int particle, const Vector3& velocity);

  // Runs the substeps that have fallen due, if any, and brings the contacts up to date.
  void Advance(float seconds);

  // Asleep, it costs nothing and keeps its contacts. Any change wakes it.
  bool IsAsleep() const { return asleep_; }

  // A rope never touches itself, and posts are left out.
  std::span<const Contact> RopeContacts() const { return ropeContacts_; }
  std::span<const Contact> BoltContacts() const { return boltContacts_; }

 private:
  struct Rope {
    std::array<Lanes, 2> endFrom, endTo;
    bool active = true;
  };

  struct Bolt {
    Lanes foot;
    float radius, height;
    bool active = true;
  };

  enum class Kind { Segment, Post, Bolt };

  // Whatever collides. Its axis runs from particle `a` to particle `b`, lowered by `drop`.
  struct Capsule {
    int a, b;
    float drop, radius;
    int body;  // a rope's number, or the rope count plus a bolt's
    Kind kind;
  };

  // Two capsules that can't come within the contact margin before their bodies have travelled `due` in all.
  struct NearPair {
    float due;
    int bodyA, bodyB;
    int capsuleA, capsuleB;
  };

  // The closest points of two capsules' axes, as fractions along them.
  struct Closest {
    Lanes offset;  // from the second point to the first
    float alongA, alongB;
    float distance;
  };

  // Keeps two closest points from coming more than `gap` nearer along the normal in this substep.
  struct Constraint {
    Lanes normal;
    std::array<int, 4> particles;
    std::array<float, 4> weights, responses;
    float gap, push;
  };

  // simulation.cpp
  void Wake();
  void Rearrange();
  void Substep(float anchorProgress);
  void Predict(int rope, float anchorProgress);
  void Move(int rope);
  void SleepIfStill();

  // contacts.cpp
  void BuildCapsules();
  void FindNearPairs();
  Closest Measure(const Capsule& a, const Capsule& b) const;
  void GatherConstraints();
  void AddConstraint(const Capsule& a, const Capsule& b, const Closest& closest);
  void SolveConstraints();
  void ReportContacts();

  std::vector<Rope> ropes_;
  std::vector<Bolt> bolts_;

  // By particle. The ropes' particles are followed by two fixed ones for each bolt.
  std::vector<Lanes> positions_;
  std::vector<Lanes> moves_;  // velocity, as the way made in one substep
  std::vector<Lanes> dozePositions_;
  std::vector<float> inverseMasses_;
  std::vector<float> moveLimits_;

  // By body, bounds on the way that any of its particles has made since the near pairs were found, and will
  // have made after the coming substep.
  std::vector<float> travelled_, reach_;

  std::vector<Capsule> capsules_;
  std::vector<PairFinder::Box> boxes_;
  PairFinder pairFinder_;
  std::vector<NearPair> nearPairs_;
  std::vector<Constraint> constraints_;
  std::vector<Contact> ropeContacts_, boltContacts_;

  double substepsOwed_ = 0;
  int dozeSubsteps_ = 0;
  bool rearranged_ = false;  // something was added, switched or placed since the capsules were built
  bool asleep_ = false;
};

}  // namespace platform::rope
