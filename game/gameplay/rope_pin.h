// The rules of a pin: resting in its slot, held (lifted, searching for a free slot), gliding, resting again.
// Input is off while it glides.
#pragma once

#include <optional>

#include "platform/kits/tween/tween.h"
#include "platform/physics/queries.h"

namespace game {

class PinHandler;
class RopeCollisionDetection;
class Slot;

class RopePin : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<RopePin>& type);

  // The distance-and-angle rule: far from its partner, a pin is offered no slot within two bands of angles.
  static bool MayLandAt(platform::Vector3 fromPartner);
  bool IsInAllowedAngleRange() const;

  // The touch kit calls these two.
  void Selected();
  void DeSelected();
  // Sends a held pin back to its own slot.
  void ResetPin();

  void InitPin();
  void DisposePin();
  void ClearCurrentSlot();
  void SlotExit();
  // Without a slot it goes back to where it was picked up.
  void TryMoveToSlot(platform::Ref<Slot> finalSlot);

  float liftOffset = 0.5f;
  float resetDur = 0.3f;                         // Seconds of the last glide.
  platform::Ref<platform::Transform> ropePoint;  // Carries the rope's end, and rises while the pin is held.
  platform::Ref<Slot> currentSlot;
  platform::Ref<Slot> newSlot;  // The free slot the held pin was last over.
  bool isSelected = false;
  platform::Ref<platform::Transform> adjSib;  // The partner pin.
  platform::Ref<PinHandler> pinHandler;
  platform::Ref<RopeCollisionDetection> ropeCollisionDetection;
  // From the partner, while held.
  platform::Vector3 pinsDir;
  float angle = 0;
  float dist = 0;
  float sphereCastRadius = 0.1f;
  platform::LayerMask slotLayerMask;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnStep() override;
  void OnDisable() override;

 private:
  void InitValues();
  void CheckCurrentSlot();
  platform::Ref<Slot> GetSlotWithRayCast();
  void SlotEnter(Slot& slot);
  void ClearSlotMarks();
  platform::tween::Tween MoveRopePoint(float height);
  void MoveToSlotComplete(platform::Ref<Slot> finalSlot);
  void UpdateCurrentSlot(platform::Ref<Slot> finalSlot);

  platform::tween::Tween moveToSlotTween, liftTween_;
  int sibIndex = 0;
  float touchDamping = 0;
  std::optional<platform::RaycastHit> hitInfo;
  platform::Vector3 pickUpPosition_;
};

}  // namespace game
