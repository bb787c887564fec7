/*
 * Builds waits out of single-frame pauses: one counts frames, and the other two share a loop that
 * sums the frame times of a chosen clock.
 */
#include "framework/runtime/routine.h"

#include "framework/runtime/runtime.h"

namespace Vandrel::Routine {

using namespace platform;

namespace {

Task<> SumFrameTimes(float seconds, TimeMode mode) {
  // With frames of 0.4 seconds, a wait of 1 second takes three: 0.4, 0.8, 1.2.
  for (float sum = 0; sum < seconds; sum += Runtime::GetDeltaTime(mode)) co_await NextFrame();
}

}  // namespace

Task<> WaitForFrames(int frameCount) {
  for (; frameCount > 0; --frameCount) co_await NextFrame();
}

Task<> WaitFor(float seconds) { return SumFrameTimes(seconds, TimeMode::Normal); }
Task<> WaitForUnscaled(float seconds) { return SumFrameTimes(seconds, TimeMode::Unscaled); }

}  // namespace Vandrel::Routine
