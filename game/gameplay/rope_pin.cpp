#include "game/gameplay/rope_pin.h"

#include <algorithm>
#include <cmath>

#include "framework/math/constants.h"
#include "game/gameplay/config_controller.h"
#include "game/gameplay/observer.h"
#include "game/gameplay/pin_handler.h"
#include "game/gameplay/rope_collision.h"
#include "game/gameplay/slot.h"
#include "game/screens/sound_controller.h"
#include "game/screens/vibration_controller.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace game {

namespace {

constexpr float kLiftSeconds = 0.1f;
constexpr float kGlideSecondsPerUnit = 0.075f;
constexpr float kShortestGlide = 0.05f;
constexpr float kLongestGlide = 0.5f;
constexpr float kFreeReach = 3;  // Within this distance of its partner a pin may land at any angle.

// Degrees from the x axis, folded into one quadrant. M's RAD_TO_DEG, 57.29578, is a float step above
// kRadToDeg; it is kept so that an angle at a band's edge falls where it always has.
float FoldedAngle(Vector3 direction) {
  return std::fmod(std::fmod(std::atan2(direction.z, direction.x) * Vandrel::M::RAD_TO_DEG + 360, 360.0f),
                   90.0f);
}

// Slots lie on a unit grid. Of the offsets a board has room for, the two open bands hold exactly those of
// slope 2:3, 3:4, 3:5, 4:7 and 5:7, either way round: beyond kFreeReach no pin lands that way from its
// partner. Every other offset stays open, 1:2 (26.6 degrees) and 4:5 (38.7) nearest the bands.
bool IsAllowedAngle(float angle) {
  return !(angle > 27.5f && angle < 38.2f) && !(angle > 51.5f && angle < 61.5f);
}

void PlayFeedback(const char* sound) {
  VibrationController::Instance()->HapticLight();
  SoundController::Instance()->PlayFX(sound);
}

}  // namespace

void RopePin::Describe(TypeBuilder<RopePin>& type) {
  type.Field("liftOffset", &RopePin::liftOffset)
      .Field("resetDur", &RopePin::resetDur)
      .Field("ropePoint", &RopePin::ropePoint)
      .Field("sphereCastRadius", &RopePin::sphereCastRadius)
      .Field("slotLayerMask", &RopePin::slotLayerMask)
      .Method("Selected", &RopePin::Selected)
      .Method("DeSelected", &RopePin::DeSelected);
}

bool RopePin::MayLandAt(Vector3 fromPartner) {
  return fromPartner.Magnitude() <= kFreeReach || IsAllowedAngle(FoldedAngle(fromPartner));
}

bool RopePin::IsInAllowedAngleRange() const { return IsAllowedAngle(angle); }

void RopePin::OnCreate() {
  pinHandler = GetComponent<PinHandler>();
  ropeCollisionDetection = GetComponentInParent<RopeCollisionDetection>();
}

void RopePin::OnEnable() { Observer::OnRopeMovementReset += {this, &RopePin::ResetPin}; }

void RopePin::OnDisable() {
  Observer::OnRopeMovementReset -= {this, &RopePin::ResetPin};
  // The level ended under the finger; the board outlives it.
  if (std::exchange(isSelected, false)) ClearSlotMarks();
}

void RopePin::OnStart() {
  InitValues();
  CheckCurrentSlot();
}

void RopePin::InitValues() {
  const GameConfig& config = *ConfigController::Game;
  liftOffset = config.pinLiftOffset;
  resetDur = config.pinResetDur;
  slotLayerMask = config.slotLayerMask;
  sphereCastRadius = config.sphereCastRadius;
  sibIndex = GetTransform().SiblingIndex();
  adjSib = Deref(GetTransform().Parent()).GetChild(sibIndex == 0 ? 1 : sibIndex - 1);
  touchDamping = pinHandler->DragDamping();
}

void RopePin::CheckCurrentSlot() {
  const Ref<Slot> slot = GetSlotWithRayCast();
  if (!currentSlot) currentSlot = slot;
}

Ref<Slot> RopePin::GetSlotWithRayCast() {
  hitInfo = Physics::SphereCast({ropePoint->Position() + Vector3::Up(), -ropePoint->Up()}, sphereCastRadius,
                                2, slotLayerMask);
  const Ref<Slot> slot = hitInfo ? hitInfo->collider->GetComponent<Slot>() : nullptr;
  if (!slot) SlotExit();
  return slot;
}

void RopePin::InitPin() {
  pinHandler->PinState(true);
  pinHandler->SetDragPlanePos(GetTransform().Position());
}

void RopePin::DisposePin() { pinHandler->PinState(false); }

void RopePin::ClearCurrentSlot() {
  if (currentSlot) currentSlot->SetIsAvailable(true);
}

void RopePin::Selected() {
  isSelected = true;
  pickUpPosition_ = GetTransform().Position();
  const Vector3 point = ropePoint->LocalPosition();
  ropePoint->SetLocalPosition({point.x, 0, point.z});
  MoveRopePoint(liftOffset);
  if (currentSlot) currentSlot->HighlightCurrent(true);
  if (adjSib && pinHandler) pinHandler->SetDragPlanePos(adjSib->Position());
  Observer::InvokePinSelected();
  ropeCollisionDetection->CollisionState(false);
  PlayFeedback("pin_select");
}

void RopePin::OnStep() {
  if (!isSelected) return;
  const Vector3 fromPartner = GetTransform().Position() - adjSib->Position();
  dist = fromPartner.Magnitude();
  pinsDir = {fromPartner.x, 0, fromPartner.z};
  angle = FoldedAngle(pinsDir);
  if (!MayLandAt(fromPartner)) return SlotExit();
  if (const Ref<Slot> slot = GetSlotWithRayCast()) SlotEnter(*slot);
}

void RopePin::SlotEnter(Slot& slot) {
  if (&slot == currentSlot || &slot == newSlot || !slot.IsAvailable()) return;
  newSlot = slot;
  Observer::InvokeSlotEnter(&slot);
}

void RopePin::SlotExit() {
  Observer::InvokeSlotExit();
  newSlot = nullptr;
}

void RopePin::ClearSlotMarks() {
  SlotExit();
  Observer::InvokeHighlightCurrentSlot(currentSlot, false);
}

void RopePin::DeSelected() {
  isSelected = false;
  // A slot can read as free for one physics step after a level starts.
  if (newSlot && newSlot->IsAvailable()) {
    if (newSlot != currentSlot) Observer::InvokeMoveUsed();
    currentSlot = newSlot;
  }
  TryMoveToSlot(currentSlot);
  ClearSlotMarks();
  Observer::InvokePinDeselected();
  PlayFeedback("pin_deselect");
}

// Letting go at once makes contacts count again before the landing re-arms the ropes.
void RopePin::ResetPin() {
  if (!isSelected) return;
  SlotExit();
  pinHandler->selectableByFinger->Deselect();
}

void RopePin::TryMoveToSlot(Ref<Slot> finalSlot) {
  pinHandler->SetDragDamping(-1);
  pinHandler->TouchState(false);
  const Vector3 target = finalSlot ? finalSlot->GetTransform().Position() : pickUpPosition_;
  resetDur = std::clamp(Distance(GetTransform().Position(), target) * kGlideSecondsPerUnit, kShortestGlide,
                        kLongestGlide);
  moveToSlotTween.Kill();
  moveToSlotTween = tween::Move(GetTransform(), target, resetDur)
                        .SetEase(tween::Ease::OutQuad)
                        .SetOwner(this)
                        .OnComplete([this, finalSlot] {
                          MoveRopePoint(0).OnComplete([this, finalSlot] { MoveToSlotComplete(finalSlot); });
                        });
}

tween::Tween RopePin::MoveRopePoint(float height) {
  liftTween_.Kill();
  return liftTween_ = tween::LocalMove(ropePoint, tween::Axis::Y, height, kLiftSeconds)
                          .SetEase(tween::Ease::Linear)
                          .SetOwner(this);
}

void RopePin::MoveToSlotComplete(Ref<Slot> finalSlot) {
  pinHandler->SetDragDamping(touchDamping);
  UpdateCurrentSlot(finalSlot);
  pinHandler->TouchState(true);
  ropeCollisionDetection->CollisionState(true);
  Observer::InvokeCheckCollision();
}

void RopePin::UpdateCurrentSlot(Ref<Slot> finalSlot) {
  ClearCurrentSlot();
  currentSlot = finalSlot;
  if (currentSlot) currentSlot->SetIsAvailable(false);
}

}  // namespace game
