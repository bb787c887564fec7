/*
 * Tracks whether each slot is free and shows the marks that guide a held pin. Pins and trigger
 * contacts both write a slot's availability, while SlotsManager answers the observer's events by
 * clearing the marks on all its slots before setting one.
 */
#include "game/gameplay/slot.h"

#include "game/gameplay/config_controller.h"
#include "game/gameplay/constant.h"
#include "game/gameplay/observer.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace game {

void Slot::Describe(TypeBuilder<Slot>& type) {
  type.Field("outline", &Slot::outline)
      .Field("highlight", &Slot::highlight)
      .Field("highlghtScaleAmount", &Slot::highlghtScaleAmount)
      .Field("higlightScaleDur", &Slot::higlightScaleDur);
}

void Slot::OnEnable() {
  // A start and a reload both mark the slot free, even one with a pin in it; the next trigger
  // contact marks it taken again.
  Observer::OnLevelStart += {this, &Slot::LevelBegan};
  Observer::OnLevelReload += {this, &Slot::LevelBegan};
}

void Slot::OnDisable() {
  Observer::OnLevelStart -= {this, &Slot::LevelBegan};
  Observer::OnLevelReload -= {this, &Slot::LevelBegan};
}

void Slot::OnStart() {
  ResetSlot();
  // The shared configuration replaces the values set on the slot itself.
  highlghtScaleAmount = ConfigController::Game->highlghtScaleAmount;
  higlightScaleDur = ConfigController::Game->higlightScaleDur;
}

// Runs for as long as contact lasts, so an occupied slot that was marked free corrects itself.
void Slot::OnTriggerStay(Collider& other) {
  if (other.CompareTag(Tags::TAG_PIN) || other.CompareTag(Tags::TAG_BOLT)) isAvailable_ = false;
}

void Slot::OnTriggerExit(Collider& other) {
  // Only a departing pin frees the slot; a bolt that leaves does not.
  if (other.CompareTag(Tags::TAG_PIN)) isAvailable_ = true;
}

void Slot::HighlightCurrent(bool state) {
  highlight->SetActive(state);
  if (state) {
    // The amount is relative: 0.05 makes a highlight of scale 1 swing between 1 and 1.05 until it
    // is stopped.
    tweenScale =
        tween::Scale(highlight->GetTransform(), Vector3::One() * highlghtScaleAmount, higlightScaleDur)
            .SetRelative()
            .SetEase(tween::Ease::InOutSine)
            .SetLoops(tween::kEndless, tween::LoopType::Yoyo);
  } else {
    // Rewinding first restores the starting scale. Killed in mid-pulse, the highlight would keep
    // its swollen size and the next relative pulse would build on it.
    tweenScale.Rewind();
    tweenScale.Kill();
  }
}

void Slot::OutlineNewSlot(bool state) { outline->SetActive(state); }

void SlotsManager::OnEnable() {
  Observer::OnSlotEnter += {this, &SlotsManager::SlotEnter};
  Observer::OnSlotExit += {this, &SlotsManager::SlotExit};
  Observer::OnHighlightCurrentSlot += {this, &SlotsManager::HighlightCurrentSlot};
}

void SlotsManager::OnDisable() {
  Observer::OnSlotEnter -= {this, &SlotsManager::SlotEnter};
  Observer::OnSlotExit -= {this, &SlotsManager::SlotExit};
  Observer::OnHighlightCurrentSlot -= {this, &SlotsManager::HighlightCurrentSlot};
}

void SlotsManager::OnStart() { slots = GetComponentsInChildren<Slot>(); }

void SlotsManager::SlotEnter(Slot* slot) {
  // The list is empty until OnStart; outlining a slot before then would leave a mark that SlotExit
  // could not find.
  if (slots.empty()) return;
  SlotExit();
  if (slot) slot->OutlineNewSlot(true);
}

void SlotsManager::SlotExit() {
  for (const Ref<Slot>& each : slots) each->OutlineNewSlot(false);
}

void SlotsManager::HighlightCurrentSlot(Slot* slot, bool state) {
  // Clears every slot first, so a null slot simply removes the highlight.
  for (const Ref<Slot>& each : slots) each->HighlightCurrent(false);
  if (slot) slot->HighlightCurrent(state);
}

}  // namespace game
