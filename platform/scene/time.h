// The world's clocks, in seconds. Inside a fixed step, Now and the deltas are that step's.
#pragma once

#include <cstdint>

namespace platform::Time {

// A longer frame counts as this long, on every clock but RealNow.
inline constexpr float kLongestFrame = 0.1f;

double Now();  // Game time: scaled, since the world began.
double UnscaledNow();
double RealNow();
double FixedNow();
double FixedUnscaledNow();

float Delta();
float UnscaledDelta();
float FixedDelta();
float FixedUnscaledDelta();
void SetFixedDelta(float seconds);  // At least 0.0001.

float Scale();
void SetScale(float scale);  // 0 to 100.

std::int64_t FrameCount();
bool InFixedStep();

// For the frame loop.
void BeginFrame(double realSeconds);
// True, with the fixed clock advanced, while a fixed step is due.
bool NextFixedStep();

}  // namespace platform::Time
