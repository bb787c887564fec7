// Ready-made waits for routines. Each finishes without a pause when there is nothing to wait for.
#pragma once

#include "platform/core/task.h"

namespace Vandrel::Routine {

platform::Task<> WaitForFrames(int frameCount);
// Until the times of the frames that follow add up to `seconds`.
platform::Task<> WaitFor(float seconds);
platform::Task<> WaitForUnscaled(float seconds);

}  // namespace Vandrel::Routine
