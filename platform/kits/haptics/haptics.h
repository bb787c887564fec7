// Haptic impacts. The kit keeps the player's switch; playing an impact is up to the host.
#pragma once

#include "platform/core/delegate.h"

namespace platform::haptics {

enum class Impact { Light, Medium, Heavy };

bool IsEnabled();
void SetEnabled(bool enabled);

// Does nothing while the kit is switched off.
void Play(Impact impact);

// Raised for each impact to be felt. A desktop has no motor, and does not listen.
Event<Impact>& OnImpact();

}  // namespace platform::haptics
