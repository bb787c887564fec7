// Snapping, wrapping, clamping and rounding of single numbers. Halves round to the even neighbour.
#pragma once

#include <span>

namespace Vandrel::C {

// The nearest of `steps` evenly spaced points from `from` to `to`; it takes at least two.
float StepSnap(float from, float to, float value, int steps);
// When a equals b: infinite on either side, and NaN at a.
float InverseLerpUnclamped(float a, float b, float x);

// Both give 0 for a length of 0 or less.
int Repeat(int value, int count);      // 0..count - 1
float PingPong(float value, int max);  // 0 up to `max` and back

// A parabola: `topHeight` at 0.5, and 0 at 0 and 1.
float GetNormalizedBellHeight(float topHeight, float x);
// How many items of what size fill the space, keeping the count near the default. True when the default fits.
bool CalculateIdealCount(float availableSpace, float minSize, float maxSize, int defaultCount, int& count,
                         float& size);

float Clamp(float value, float min, float max, bool clampMin, bool clampMax);
// A step of `amount` that does not overshoot.
float Approach(float from, float to, float amount);

// Cuts toward zero: 1.99 gives 1.5.
float RoundToNearestHalf(float a);
float RoundToDecimal(float value, int numberOfDecimals);
// 0 without candidates. Of two equally near ones the larger wins, or with `pickSmallestDistance` the
// smaller; for a negative value the earlier.
float RoundToClosest(float value, std::span<const float> possibleValues, bool pickSmallestDistance = false);

// True `percent` times in a hundred.
bool Chance(int percent);

}  // namespace Vandrel::C
