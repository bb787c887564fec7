/*
 * Ties the finger subscriptions to the enabled state of the component, so that its static events
 * are raised only in between.
 */
#include "framework/runtime/my_input.h"

#include "platform/core/registry.h"

namespace Vandrel {

using namespace platform;

void MyInput::Describe(TypeBuilder<MyInput>& type) { type.Base<BaseMono>(); }

void MyInput::OnEnabled() {
  Input::EnableEnhancedTouch();
  Input::OnFingerDown() += {this, &MyInput::OnFingerDown};
  Input::OnFingerUp() += {this, &MyInput::OnFingerUp};
  Input::OnFingerMove() += {this, &MyInput::OnFingerMove};
}

void MyInput::OnDisabled() {
  Input::OnFingerDown() -= {this, &MyInput::OnFingerDown};
  Input::OnFingerUp() -= {this, &MyInput::OnFingerUp};
  Input::OnFingerMove() -= {this, &MyInput::OnFingerMove};
  // Undone in reverse order: touch support goes off after the handlers have left.
  Input::DisableEnhancedTouch();
}

}  // namespace Vandrel
