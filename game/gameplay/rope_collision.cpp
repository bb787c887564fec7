/*
 * Decides when a rope has come free and plays its removal. SolverCollision turns solver contacts
 * into time stamps on the ropes involved, and RopeCollisionDetection compares the age of its stamp
 * with a timeout on each step. Picking up a pin suspends both sides; the observer's collision
 * check, raised when a pin has landed, restarts the test on every enabled rope with a fresh stamp.
 * A rope that passes is locked, hidden, animated and finally deactivated along with its pins.
 */
#include "game/gameplay/rope_collision.h"

#include "game/gameplay/constant.h"
#include "game/gameplay/observer.h"
#include "game/gameplay/rope_pin.h"
#include "game/screens/effects/visual_effects_controller.h"
#include "game/screens/sound_controller.h"
#include "game/screens/vibration_controller.h"
#include "platform/kits/rope/rope_actor.h"
#include "platform/kits/rope/rope_collider.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace game {

namespace {
// Contacts farther apart than this are skipped; one at exactly this distance still counts as
// touching.
constexpr float kTouchingDistance = 0.01f;
}

void SolverCollision::OnCreate() { _solver = GetComponent<rope::RopeSolver>(); }

// Each subscription here has its counterpart in OnDisable; add or remove them in pairs.
void SolverCollision::OnEnable() {
  Observer::OnPinSelected += {this, &SolverCollision::PinSelected};
  Observer::OnPinDeselected += {this, &SolverCollision::PinDelesected};
  _solver->onParticleCollision += {this, &SolverCollision::RopeParticleCollisionEvent};
  _solver->onCollision += {this, &SolverCollision::Solver_OnCollision};
}

void SolverCollision::OnDisable() {
  Observer::OnPinSelected -= {this, &SolverCollision::PinSelected};
  Observer::OnPinDeselected -= {this, &SolverCollision::PinDelesected};
  _solver->onParticleCollision -= {this, &SolverCollision::RopeParticleCollisionEvent};
  _solver->onCollision -= {this, &SolverCollision::Solver_OnCollision};
}

// In this event both bodies are rope simplices, so one contact keeps two ropes from clearing.
void SolverCollision::RopeParticleCollisionEvent(rope::RopeSolver::Contacts contacts) {
  if (isPinSelected) return;
  for (const rope::Contact& contact : contacts) {
    if (contact.distance > kTouchingDistance) continue;
    Stamp(contact.bodyA);
    Stamp(contact.bodyB);
  }
}

// Here only bodyA belongs to a rope, while bodyB indexes the solver's colliders. The tag test
// matters: a rope resting on anything other than a bolt gets no stamp from it and can still clear.
void SolverCollision::Solver_OnCollision(rope::RopeSolver::Contacts contacts) {
  if (isPinSelected) return;
  for (const rope::Contact& contact : contacts) {
    if (contact.distance > kTouchingDistance) continue;
    const auto collider = _solver->ColliderAt(contact.bodyB);
    if (collider && collider->CompareTag(Tags::TAG_BOLT)) Stamp(contact.bodyA);
  }
}

// A rope's object is searched once, not at every contact: its first RopeCollisionDetection stays the first
// until it is destroyed, as components are only ever added behind the others.
void SolverCollision::Stamp(int simplex) {
  const auto actor = _solver->ActorOfParticle(_solver->ParticleOfSimplex(simplex));
  if (!actor) return;
  const auto rope = static_cast<std::size_t>(actor->Number());
  // Grows the table to fit the number: rope 5 with three entries gives six, the new ones empty. It
  // must come before the reference below, which a resize could leave dangling.
  if (rope >= ropes_.size()) ropes_.resize(rope + 1);
  Ref<RopeCollisionDetection>& detection = ropes_[rope];
  // An empty entry is looked up again, so a rope without the component is searched at each contact
  // and then ignored.
  if (!detection) detection = actor->GetComponent<RopeCollisionDetection>();
  if (detection) detection->UpdateCollisionState(true);
}

void RopeCollisionDetection::Describe(TypeBuilder<RopeCollisionDetection>& type) {
  type.Field("pinClearScale", &RopeCollisionDetection::pinClearScale)
      .Field("pinClearDur", &RopeCollisionDetection::pinClearDur)
      .Field("collisionTimeout", &RopeCollisionDetection::collisionTimeout);
}

void RopeCollisionDetection::OnCreate() {
  ropeExtrudedRenderer = GetComponent<rope::RopeRenderer>();
  // CheckRopeUntangle and MergePins take entry 0 as the head and entry 1 as the tail, so a rope
  // needs two pins, in that order.
  ropePins = GetComponentsInChildren<RopePin>();
}

void RopeCollisionDetection::OnEnable() {
  Observer::OnPinSelected += {this, &RopeCollisionDetection::PinSelected};
  Observer::OnCheckCollision += {this, &RopeCollisionDetection::CheckCollision};
}

void RopeCollisionDetection::OnDisable() {
  Observer::OnPinSelected -= {this, &RopeCollisionDetection::PinSelected};
  Observer::OnCheckCollision -= {this, &RopeCollisionDetection::CheckCollision};
}

// Stamps even when switching the test off. When switching it on, the stamp gives the solver a full
// collisionTimeout to report contacts before the rope can count as free.
void RopeCollisionDetection::CollisionState(bool state) {
  lastCollisionTime = Time::Now();
  canCheckCollision = state;
}

// The argument is ignored, so false stamps too. canCheckCollision is left alone: a contact cannot
// start a test that a held pin has suspended.
void RopeCollisionDetection::UpdateCollisionState(bool) { lastCollisionTime = Time::Now(); }

void RopeCollisionDetection::OnStep() {
  if (!canCheckCollision || !isRopeColliding) return;
  // With a timeout of 0.1, a rope stamped at 5.00 still waits at 5.08 and clears at 5.12, unless
  // another contact renews the stamp.
  if (Time::Now() - lastCollisionTime <= collisionTimeout) return;
  // Cleared before the removal starts, so that later steps return early instead of restarting the
  // animation.
  isRopeColliding = false;
  CheckRopeUntangle();
}

void RopeCollisionDetection::CheckRopeUntangle() {
  clearSequence.Kill();
  // Takes both pins out of play first, so neither can be picked up during the animation.
  for (const Ref<RopePin>& pin : ropePins) pin->DisposePin();
  ropeExtrudedRenderer->SetEnabled(false);
  // Unseen, it must not go on pushing the others about while its pin jumps.
  GetComponent<rope::RopeActor>()->SetEnabled(false);

  const Transform& head = At(ropePins, 0)->GetTransform();
  Transform& tail = At(ropePins, 1)->GetTransform();
  tween::LocalRotate(tail, {180, 0, 0}, 0.1f);
  VibrationController::Instance()->HapticMedium();
  SoundController::Instance()->PlayFX("rope_clear");

  // The target is worked out once, from where the head stands now, 0.35 above it.
  const auto jump = tween::Jump(tail, head.Position() + Vector3::Up() * 0.35f, 2, 1, 0.5f).OnComplete([this] {
    ropeExtrudedRenderer->SetEnabled(false);
  });
  // Relative, so pinClearScale is added to the present scale: with 0.2, a tail at scale 1 ends at
  // 1.2 rather than shrinking to 0.2.
  const auto swell = tween::Scale(tail, Vector3::One() * pinClearScale, pinClearDur).SetRelative();
  // The merge waits a further 0.1 seconds in a call of its own, which is not a part of
  // clearSequence.
  clearSequence = tween::NewSequence().SetOwner(this).Append(jump).Append(swell).AppendCallback(
      [this] { tween::DelayedCall(0.1f, [this] { MergePins(); }).SetOwner(this); });
  // Raised as the animation begins, so listeners run while the pins are still active and their
  // slots not yet released by MergePins.
  Observer::InvokeRopeUntangle();
}

void RopeCollisionDetection::MergePins() {
  for (const Ref<RopePin>& pin : {ropePins[1], ropePins[0]}) {
    // Frees the slot explicitly, without waiting for a trigger exit from a pin that is about to be
    // deactivated.
    pin->ClearCurrentSlot();
    pin->GetObject().SetActive(false);
  }
  VisualEffectsController::Instance()->SpawnEffect("Merge", ropePins[1]->GetTransform().Position(), nullptr);
  // Comes last because it switches off the object this component sits on.
  GetObject().SetActive(false);
}

}  // namespace game
