// Axis-aligned boxes, in floats and in whole numbers.
#pragma once

#include <array>
#include <span>

#include "framework/math/common.h"
#include "platform/math/bounds_int.h"
#include "platform/math/ray.h"

namespace Vandrel::C {

using platform::BoundsInt;

// Seen along z.
constexpr Rect AsRect(const Bounds& b) { return {Vector2(b.Min()), Vector2(b.Size())}; }
constexpr bool Contains(const Bounds& b, const Bounds& another) {
  return b.Contains(another.Min()) && b.Contains(another.Max());
}

// The point at fractions of the box, which are kept within 0..1, and the fractions of a point. On an axis
// without size the latter are 0 when clamped, and otherwise infinite or NaN.
Vector3 InnerLerp(const Bounds& r, float x, float y, float z);
Vector3 InnerInverseLerp(const Bounds& r, Vector3 pos, bool clamped = false);
Vector3 RandomPosition(const Bounds& r);

// Left, back, down, right, forward, up.
std::array<platform::Plane, 6> GetPlanes(const Bounds& b, bool normalsInside = false);
// Whether the ray starts in the box. `dist` is how far it goes before it leaves, or else 0.
bool IntersectRayFromInside(const Bounds& b, const platform::Ray& ray, float& dist);

// From the lowest corner to the highest; z changes fastest, then y.
std::array<Vector3, 8> GetCorners(const Bounds& b);
std::array<Vector3Int, 8> GetCorners(const BoundsInt& b);
// Into the first eight. With fewer it writes those that fit and throws the index error.
void GetPointsNoAlloc(const Bounds& bounds, std::span<Vector3> points);
// Without corners the box has no finite size.
Bounds BoundsFromCorners(std::span<const Vector3> corners);

void Encapsulate(BoundsInt& b, Vector3Int v);
// Moves every side outward.
void Expand(BoundsInt& b, int i);
void Expand(BoundsInt& b, Vector3Int i);

}  // namespace Vandrel::C
