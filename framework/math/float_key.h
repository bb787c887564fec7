// Floats as keys: NaN equals NaN and sorts before every number, and 0 equals -0.
#pragma once

#include <bit>
#include <cmath>

namespace Vandrel::FloatKey {

// -1, 0 or 1.
inline int Compare(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(b) - std::isnan(a);
  return (a > b) - (a < b);
}

inline bool Equal(float a, float b) { return Compare(a, b) == 0; }

inline int Hash(float value) { return std::isnan(value) ? -1 : value == 0 ? 0 : std::bit_cast<int>(value); }

}  // namespace Vandrel::FloatKey
