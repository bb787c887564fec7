// Waits for a request to close a popup. Both look once a frame.
#pragma once

#include <vector>

#include "framework/ui/popup.h"
#include "platform/core/task.h"
#include "platform/ui/button.h"

namespace Vandrel::UI::PopupHelper {

// The button that is clicked first; none when `token` is cancelled before that.
platform::Task<platform::Ref<platform::Button>> SelectButton(
    platform::CancellationToken token, std::vector<platform::Ref<platform::Button>> buttons);

// True when the back key is pressed while the popup is active, false once it no longer is. Fails with the
// cancellation error when `token` is cancelled first.
platform::Task<bool> WaitForPressBackButton(platform::Ref<IPopup> popup, platform::CancellationToken token);

}  // namespace Vandrel::UI::PopupHelper
