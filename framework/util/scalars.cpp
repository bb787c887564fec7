#include "framework/util/scalars.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/math/random.h"
#include "framework/math/wrapping.h"

namespace Vandrel::C {

float StepSnap(float from, float to, float value, int steps) {
  const float gaps = static_cast<float>(steps) - 1;
  return platform::Lerp(from, to, std::nearbyint(platform::InverseLerp(from, to, value) * gaps) / gaps);
}

float InverseLerpUnclamped(float a, float b, float x) {
  return a == b ? (x - a) * std::numeric_limits<float>::infinity() : (x - a) / (b - a);
}

int Repeat(int value, int count) { return count > 0 ? M::Mod(value, count) : 0; }

float PingPong(float value, int max) {
  if (max <= 0) return 0;
  const float length = static_cast<float>(max);
  const float leg = std::ceil(value / length);
  return std::fmod(leg, 2.0f) != 0 ? value - length * (leg - 1) : length * leg - value;
}

float GetNormalizedBellHeight(float topHeight, float x) {
  return topHeight - 4 * topHeight * (x - 0.5f) * (x - 0.5f);
}

bool CalculateIdealCount(float availableSpace, float minSize, float maxSize, int defaultCount, int& count,
                         float& size) {
  const int fewest = platform::FloorToInt(availableSpace / maxSize);
  const int most = platform::FloorToInt(availableSpace / minSize);
  count = platform::Clamp(defaultCount, fewest, most);
  size = availableSpace / static_cast<float>(count);
  return count == defaultCount;
}

float Clamp(float value, float min, float max, bool clampMin, bool clampMax) {
  if (clampMin && value < min) value = min;
  return clampMax && value > max ? max : value;
}

float Approach(float from, float to, float amount) {
  return from < to ? std::min(from + amount, to) : std::max(from - amount, to);
}

float RoundToNearestHalf(float a) { return a - std::fmod(a, 0.5f); }

float RoundToDecimal(float value, int numberOfDecimals) {
  constexpr int kBeyondAnyFloat = 60;  // Keeps the scale and the product finite.
  const double scale = std::pow(10.0, std::clamp(numberOfDecimals, -kBeyondAnyFloat, kBeyondAnyFloat));
  return static_cast<float>(std::nearbyint(value * scale) / scale);
}

float RoundToClosest(float value, std::span<const float> possibleValues, bool pickSmallestDistance) {
  if (possibleValues.empty()) return 0;
  float best = possibleValues.front();
  for (const float candidate : possibleValues) {
    const float distance = std::abs(candidate - value);
    const float bestDistance = std::abs(best - value);
    const bool winsTie = value >= 0 && (pickSmallestDistance ? candidate < best : candidate > best);
    if (distance < bestDistance || (distance == bestDistance && winsTie)) best = candidate;
  }
  return best;
}

bool Chance(int percent) { return Random::Range(0, 100) < percent; }

}  // namespace Vandrel::C
