// The mouse, the touch screen and the keyboard, as the engine's fingers, keys and text.
#pragma once

#include "platform/host/window.h"

union SDL_Event;

namespace platform {

// Ignores events of any other kind.
void QueueInput(const SDL_Event& event, const Window& window);

// Shows or hides the on-screen keyboard, as text fields ask.
void FollowTextEntry();

}  // namespace platform
