// A control that raises an event when it is clicked.
#pragma once

#include "platform/core/delegate.h"
#include "platform/ui/selectable.h"

namespace platform {

class Button : public Selectable {
 public:
  static void Describe(TypeBuilder<Button>& type);

  void OnPointerClick(const PointerEvent& event) override;

  Event<> onClick;
};

}  // namespace platform
