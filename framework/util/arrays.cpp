/*
 * Finds the nearest entry of an array, by binary search where it is ascending and by a full scan
 * otherwise.
 */
#include "framework/util/arrays.h"

#include <algorithm>
#include <cmath>

namespace Vandrel::C {
namespace {

// Gaps are measured in `Gap`, which must hold the difference of any two entries.
template <class Gap, class T>
T RoundToArray(T value, std::span<const T> array) {
  if (value <= platform::At(array, 0)) return array.front();
  if (value >= array.back()) return array.back();
  const auto above = std::ranges::lower_bound(array, value);
  if (above == array.begin()) return array.front();  // NaN
  const T below = above[-1];
  // For 2 in {1, 3} both gaps are 1, the test fails and 3 is returned.
  return Gap{value} - below < Gap{*above} - value ? below : *above;
}

}  // namespace

int RoundIntToArray(int value, std::span<const int> array) {
  // The gap between two distant ints, such as -2000000000 and 2000000000, would overflow an int.
  return RoundToArray<std::int64_t>(value, array);
}

float RoundFloatToArray(float value, std::span<const float> array) {
  return RoundToArray<float>(value, array);
}

int FindNearestIndex(std::span<const float> items, float value) {
  if (items.empty()) return -1;
  // min_element keeps the first of equal gaps.
  const auto nearest =
      std::ranges::min_element(items, {}, [value](float item) { return std::abs(value - item); });
  return static_cast<int>(nearest - items.begin());
}

std::vector<std::uint8_t> ToArray(std::span<const std::uint8_t> segment) {
  return {segment.begin(), segment.end()};
}

}  // namespace Vandrel::C
