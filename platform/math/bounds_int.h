// An axis-aligned box in whole numbers. Its size may be negative; Min and Max put the corners in order.
#pragma once

#include <algorithm>

#include "platform/math/vector.h"

namespace platform {

constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

struct BoundsInt {
  Vector3Int position;
  Vector3Int size;

  static constexpr BoundsInt FromMinMax(Vector3Int min, Vector3Int max) { return {min, max - min}; }

  constexpr Vector3Int Min() const { return platform::Min(position, position + size); }
  constexpr Vector3Int Max() const { return platform::Max(position, position + size); }

  constexpr bool operator==(const BoundsInt&) const = default;
};

}  // namespace platform
