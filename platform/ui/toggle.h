// A control that a click switches on and off.
#pragma once

#include "platform/core/delegate.h"
#include "platform/ui/selectable.h"

namespace platform {

class Toggle : public Selectable {
 public:
  static void Describe(TypeBuilder<Toggle>& type);

  bool IsOn() const { return isOn_; }
  // Raises onValueChanged when it is a change.
  void SetIsOn(bool isOn);

  void OnPointerClick(const PointerEvent& event) override;

  Ref<Graphic> graphic;  // shown while it is on
  Event<bool> onValueChanged;

 protected:
  void OnEnable() override { ShowState(); }

 private:
  void ShowState();

  bool isOn_ = false;
};

}  // namespace platform
