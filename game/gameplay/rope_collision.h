// The untangle test. The solver's contacts stamp each rope with the time; a rope whose stamp grows old is
// free.
#pragma once

#include <vector>

#include "platform/kits/rope/rope_renderer.h"
#include "platform/kits/rope/rope_solver.h"
#include "platform/kits/tween/tween.h"

namespace game {

class RopePin;
class RopeCollisionDetection;

// Beside the solver. Stamps every rope that touches another rope or a bolt, unless a pin is held.
class SolverCollision : public platform::Component {
 public:
  void PinSelected() { isPinSelected = true; }
  void PinDelesected() { isPinSelected = false; }
  void RopeParticleCollisionEvent(platform::rope::RopeSolver::Contacts contacts);
  void Solver_OnCollision(platform::rope::RopeSolver::Contacts contacts);

  bool isPinSelected = false;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Stamp(int simplex);

  platform::Ref<platform::rope::RopeSolver> _solver;
  // By rope number, each found on its rope's object the first time it is stamped.
  std::vector<platform::Ref<RopeCollisionDetection>> ropes_;
};

// On a rope. Its test runs from a pin's landing to the next pick-up.
class RopeCollisionDetection : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<RopeCollisionDetection>& type);

  // Both stamp the rope; only the first switches its test.
  void CollisionState(bool state);
  void UpdateCollisionState(bool state);
  void PinSelected() { canCheckCollision = false; }
  void CheckCollision() { CollisionState(true); }

  platform::Ref<platform::rope::RopeRenderer> ropeExtrudedRenderer;
  std::vector<platform::Ref<RopePin>> ropePins;  // Head, then tail.
  float pinClearScale = 0.2f;
  float pinClearDur = 0.25f;      // Seconds.
  float collisionTimeout = 0.1f;  // Seconds.
  double lastCollisionTime = 0;   // Game time.
  bool isRopeColliding = true;    // False for good once it has cleared.
  bool canCheckCollision = true;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStep() override;
  void OnDisable() override;

 private:
  void CheckRopeUntangle();
  void MergePins();

  platform::tween::Sequence clearSequence;
};

}  // namespace game
