// The holes of the board. A slot learns that it is taken from trigger contacts, not from a table.
#pragma once

#include <vector>

#include "platform/kits/tween/tween.h"
#include "platform/physics/contacts.h"

namespace game {

class Level;

class Slot : public platform::Component, public platform::ITriggerListener {
 public:
  static void Describe(platform::TypeBuilder<Slot>& type);

  bool IsAvailable() const { return isAvailable_; }
  void SetIsAvailable(bool available) { isAvailable_ = available; }
  void ResetSlot() { isAvailable_ = true; }
  void HighlightCurrent(bool state);
  void OutlineNewSlot(bool state);

  void OnTriggerStay(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

  platform::Ref<platform::SceneObject> outline;    // Shown while the held pin would land here.
  platform::Ref<platform::SceneObject> highlight;  // Pulses while this slot's own pin is held.
  float highlghtScaleAmount = 0.05f;
  float higlightScaleDur = 0.5f;  // Seconds for half a pulse.

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void LevelBegan(Level*) { ResetSlot(); }

  platform::tween::Tween tweenScale;
  bool isAvailable_ = false;
};

// On a board. Keeps at most one of its slots outlined, and one highlighted.
class SlotsManager : public platform::Component {
 public:
  void SlotEnter(Slot* slot);
  void SlotExit();
  void HighlightCurrentSlot(Slot* slot, bool state);

  std::vector<platform::Ref<Slot>> slots;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
};

}  // namespace game
