/*
 * Works out points, planes and corners of axis-aligned boxes from their lowest and highest
 * corners. One template lists the corners of float and whole-number boxes alike, and the ray test
 * runs over the planes built here. Changes to a whole-number box rebuild it from two new corners.
 */
#include "framework/util/boxes.h"

#include <limits>

#include "framework/math/random.h"
#include "framework/util/scalars.h"

namespace Vandrel::C {

using platform::Plane;

namespace {

template <class V>
std::array<V, 8> CornersBetween(V min, V max) {
  std::array<V, 8> corners;
  // Bit 2 of i chooses x, bit 1 y and bit 0 z: i = 5, binary 101, gives max.x, min.y, max.z.
  for (int i = 0; i < 8; ++i)
    corners[i] = {(i & 4 ? max : min).x, (i & 2 ? max : min).y, (i & 1 ? max : min).z};
  return corners;
}

}  // namespace

Vector3 InnerLerp(const Bounds& r, float x, float y, float z) {
  // Lerp also takes colours, so the lambda pins down the float form for PerComponent.
  const auto between = [](float min, float max, float t) { return platform::Lerp(min, max, t); };
  return PerComponent(between, r.Min(), r.Max(), Vector3(x, y, z));
}

Vector3 InnerInverseLerp(const Bounds& r, Vector3 pos, bool clamped) {
  return PerComponent(clamped ? platform::InverseLerp : InverseLerpUnclamped, r.Min(), r.Max(), pos);
}

Vector3 RandomPosition(const Bounds& r) { return r.Min() + platform::Scale(r.Size(), Random::InUnitCube()); }

std::array<Plane, 6> GetPlanes(const Bounds& b, bool normalsInside) {
  const float side = normalsInside ? -1 : 1;
  // Three faces pass through the lowest corner and three through the highest, so two points place
  // all six planes.
  return {{{Vector3::Left() * side, b.Min()},
           {Vector3::Back() * side, b.Min()},
           {Vector3::Down() * side, b.Min()},
           {Vector3::Right() * side, b.Max()},
           {Vector3::Forward() * side, b.Max()},
           {Vector3::Up() * side, b.Max()}}};
}

bool IntersectRayFromInside(const Bounds& b, const platform::Ray& ray, float& dist) {
  dist = 0;
  if (!b.Contains(ray.origin)) return false;
  for (const Plane& plane : GetPlanes(b, true)) {
    const float hit = plane.Raycast(ray).value_or(0);
    // The nearest hit ahead is the way out. Since 0 stands for "none yet", hits at 0 or behind the
    // origin are passed over.
    if (hit > 0 && (dist == 0 || hit < dist)) dist = hit;
  }
  return true;
}

std::array<Vector3, 8> GetCorners(const Bounds& b) { return CornersBetween(b.Min(), b.Max()); }
std::array<Vector3Int, 8> GetCorners(const BoundsInt& b) { return CornersBetween(b.Min(), b.Max()); }

void GetPointsNoAlloc(const Bounds& bounds, std::span<Vector3> points) {
  int index = 0;
  for (const Vector3 corner : GetCorners(bounds)) platform::At(points, index++) = corner;
}

Bounds BoundsFromCorners(std::span<const Vector3> corners) {
  // Starts inside out, so that the first corner replaces both ends.
  Vector3 min = Vector3::One() * std::numeric_limits<float>::max();
  Vector3 max = -min;
  for (const Vector3 corner : corners) {
    min = Min(min, corner);
    max = Max(max, corner);
  }
  return Bounds::FromMinMax(min, max);
}

void Encapsulate(BoundsInt& b, Vector3Int v) { b = BoundsInt::FromMinMax(Min(b.Min(), v), Max(b.Max(), v)); }
void Expand(BoundsInt& b, int i) { Expand(b, Vector3Int::One() * i); }
// Both ends move, so a side from 2 to 5 expanded by 1 runs from 1 to 6, two longer.
void Expand(BoundsInt& b, Vector3Int i) { b = BoundsInt::FromMinMax(b.Min() - i, b.Max() + i); }

}  // namespace Vandrel::C
