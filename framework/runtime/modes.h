// The beats of a frame that the update hub relays, and the two clocks it reads.
#pragma once

namespace Vandrel {

enum class UpdateMode { Update, LateUpdate, FixedUpdate, WaitForFixedUpdate, WaitForEndOfFrame };
inline constexpr int kUpdateModeCount = 5;

enum class TimeMode { Normal, Unscaled };

}  // namespace Vandrel
