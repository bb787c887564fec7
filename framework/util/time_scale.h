// The framework's own time-scale channels, which are apart from the engine's scale, and time arithmetic.
#pragma once

#include "platform/core/date_time.h"

namespace Vandrel::C {

enum class ETimeScale { Default, Unscaled, GameCinematic };

inline float timeScale = 1;           // Of the Default channel.
inline float timeScaleCinematic = 1;  // Of the GameCinematic channel.
inline constexpr int ReferenceFPS = 30;

float GetTimeScale(ETimeScale timeType);
float AdjustDeltaTime(float deltaTime, ETimeScale timeType = ETimeScale::Default);
// How long `duration` really takes on that channel; 0 when the channel stands still.
float AdjustDuration(float duration, ETimeScale timeType = ETimeScale::Default);
float FramesToDuration(int frames);

// The share of the remaining way that exponential damping covers in `elapsed`; all of it when negative.
float DampenFactor(float dampening, float elapsed);

// timeA - timeB, after bringing both to local time.
platform::TimeSpan SameTimeZoneSubtract(platform::DateTime timeA, platform::DateTime timeB);

}  // namespace Vandrel::C
