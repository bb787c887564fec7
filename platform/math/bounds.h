// An axis-aligned box. Its faces count as inside.
#pragma once

#include "platform/math/vector.h"

namespace platform {

struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size

  constexpr Bounds() = default;
  // Takes the whole size, not the extents.
  constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size / 2) {}
  // The braces call the constructor that takes a whole size, which halves it.
  static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }

  constexpr Vector3 Size() const { return extents * 2; }
  constexpr Vector3 Min() const { return center - extents; }
  constexpr Vector3 Max() const { return center + extents; }

  constexpr Vector3 ClosestPoint(Vector3 point) const {
    // The free functions need their namespace here, since the members Min and Max hide them.
    return platform::Max(Min(), platform::Min(Max(), point));
  }
  // Clamping leaves a point unchanged only if it is inside or on a face.
  constexpr bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
  constexpr bool Intersects(const Bounds& other) const {
    // Growing this box by the other's size lets the other shrink to its centre. Boxes of size 2
    // centred at 0 and 2 on one axis touch, and so intersect.
    return Bounds(center, Size() + other.Size()).Contains(other.center);
  }

  // A default box is a point at the origin, which stays included; start from the first point
  // instead.
  constexpr void Encapsulate(Vector3 point) {
    *this = FromMinMax(platform::Min(Min(), point), platform::Max(Max(), point));
  }
  constexpr void Encapsulate(const Bounds& other) {
    *this = FromMinMax(platform::Min(Min(), other.Min()), platform::Max(Max(), other.Max()));
  }

  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace platform
