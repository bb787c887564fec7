// Plain rectangles: tests, growing, scaling and splitting.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "framework/math/common.h"

namespace Vandrel::C {

// Touching edges count.
constexpr bool Intersects(Rect thisRectangle, Rect otherRectangle) {
  return thisRectangle.x <= otherRectangle.XMax() && thisRectangle.XMax() >= otherRectangle.x &&
         thisRectangle.y <= otherRectangle.YMax() && thisRectangle.YMax() >= otherRectangle.y;
}

// The high edges lie outside a rectangle, so none contains itself.
constexpr bool Contains(Rect r, Rect smaller) {
  return r.Contains(smaller.Min()) && r.Contains(smaller.Max());
}
constexpr bool Encompasses(Rect rect, Rect other) { return Contains(rect, other); }

// Has a negative width or height when the two don't meet.
constexpr Rect GetIntersection(Rect rect, Rect other) {
  return Rect::FromMinMax(Max(rect.Min(), other.Min()), Min(rect.Max(), other.Max()));
}

// The rectangle grown to hold a point or another rectangle. An absent one holds nothing yet.
Rect Encompass(Rect rect, float x, float y);
Rect Encompass(Rect rect, Vector2 point);
Rect Encompass(std::optional<Rect> rect, Vector2 point);
Rect Encompass(Rect rect, Rect other);
Rect Encompass(std::optional<Rect> rect, Rect other);
std::optional<Rect> Encompass(std::optional<Rect> rect, std::optional<Rect> other);

// Lower left, upper left, upper right, lower right.
constexpr std::array<Vector2, 4> GetCorners(Rect r) {
  return {r.Min(), {r.x, r.YMax()}, r.Max(), {r.XMax(), r.y}};
}

constexpr Vector2 Clamp(Rect r, Vector2 v) {
  return {platform::Clamp(v.x, r.x, r.XMax()), platform::Clamp(v.y, r.y, r.YMax())};
}

// The point, or the part, at fractions of the rectangle. They are kept within 0..1.
constexpr Vector2 InnerLerp(Rect r, float x, float y) {
  return r.PointAt({platform::Clamp01(x), platform::Clamp01(y)});
}
constexpr Rect InnerLerp(Rect r, float xMin, float yMin, float xMax, float yMax) {
  return Rect::FromMinMax(InnerLerp(r, xMin, yMin), InnerLerp(r, xMax, yMax));
}
Vector2 RandomPosition(Rect r);

// The first argument plays no part.
constexpr Rect FromCenter(Rect, Vector2 center, Vector2 size) { return {center - size * 0.5f, size}; }
// About its centre.
constexpr Rect Scale(Rect r, float fx, float fy) {
  return FromCenter(r, r.Center(), {r.width * fx, r.height * fy});
}
constexpr Rect Scale(Rect r, float f) { return Scale(r, f, f); }
constexpr Rect Normalized(Rect r, float fx, float fy) {
  return {r.x / fx, r.y / fy, r.width / fx, r.height / fy};
}
// By a margin on every side.
constexpr Rect Grown(Rect r, Vector2 half) { return {r.Min() - half, r.Size() + half * 2}; }
constexpr Rect Grown(Rect r, float f) { return r.Expanded(f); }

// Equal cells, row by row from the lowest. A count below 1 is 1.
std::vector<Rect> Split(Rect rect, int cols = 1, int rows = 1);
// The same cells as [column][row].
std::vector<std::vector<Rect>> Split2D(Rect rect, int cols = 1, int rows = 1);

}  // namespace Vandrel::C
