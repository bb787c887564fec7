/*
 * Looks up the factor of a time-scale channel and applies it: a frame's delta is multiplied by it,
 * a duration divided by it. The factors are mutable globals read afresh at each call, so a result
 * worked out earlier doesn't follow a later change.
 */
#include "framework/util/time_scale.h"

#include <cmath>

namespace Vandrel::C {

float GetTimeScale(ETimeScale timeType) {
  switch (timeType) {
    case ETimeScale::Default: return timeScale;
    case ETimeScale::GameCinematic: return timeScaleCinematic;
    // Unscaled comes here.
    default: return 1;
  }
}

float AdjustDeltaTime(float deltaTime, ETimeScale timeType) { return GetTimeScale(timeType) * deltaTime; }

float AdjustDuration(float duration, ETimeScale timeType) {
  const float scale = GetTimeScale(timeType);
  // At scale 0.5 a duration of 3 becomes 1 / 0.5 * 3 = 6. The test keeps zero out of the division
  // and gives 0 for negative scales too.
  return scale > 0 ? 1 / scale * duration : 0;
}

float FramesToDuration(int frames) { return static_cast<float>(frames) / ReferenceFPS; }

float DampenFactor(float dampening, float elapsed) {
  // With dampening 2 and elapsed 0.5 the share is 1 - e^-1, about 0.63. Zero dampening covers
  // nothing.
  return dampening < 0 ? 1 : 1 - std::exp(-dampening * elapsed);
}

platform::TimeSpan SameTimeZoneSubtract(platform::DateTime timeA, platform::DateTime timeB) {
  return timeA.ToLocalTime() - timeB.ToLocalTime();
}

}  // namespace Vandrel::C
