// Making any UI element clickable.
#pragma once

#include "platform/ui/button.h"

namespace Vandrel::C {

// A button that does not change its looks when pressed.
inline platform::Button* AddBlankButtonComponent(platform::SceneObject* target) {
  auto& button = platform::Deref(target).AddComponent<platform::Button>();
  button.transition = platform::Transition::None;
  return &button;
}

}  // namespace Vandrel::C
