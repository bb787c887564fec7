/*
 * Raises onClick for a pointer's click, but only while the control is interactable.
 */
#include "platform/ui/button.h"

#include "platform/core/registry.h"

namespace platform {

void Button::Describe(TypeBuilder<Button>& type) {
  type.Base<Selectable>().Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick();
}

}  // namespace platform
