/*
 * Flips a stored state on a click and shows it in the graphic before listeners hear of it.
 */
#include "platform/ui/toggle.h"

#include "platform/core/registry.h"

namespace platform {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
  type.Base<Selectable>()
      .Field("isOn", &Toggle::isOn_)
      .Field("graphic", &Toggle::graphic)
      .Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetIsOn(bool isOn) {
  // Stored before listeners run, so one that sets the same value again stops here.
  if (std::exchange(isOn_, isOn) == isOn) return;
  ShowState();
  onValueChanged(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowState() {
  if (graphic) graphic->SetEnabled(isOn_);
}

}  // namespace platform
