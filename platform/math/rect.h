// Axis-aligned rectangles, given by their lowest corner and their size.
#pragma once

#include "platform/math/vector.h"

namespace platform {

// Sizes are kept as given, even below 0; a rectangle with a negative width or height contains no
// point.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}
  // The corners are not sorted: a `max` below `min` gives a negative size.
  static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Position() const { return {x, y}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }
  constexpr Vector2 Center() const { return Position() + Size() / 2; }
  // (0, 0) is the lowest corner and (1, 1) the highest.
  constexpr Vector2 PointAt(Vector2 normalized) const { return Position() + Scale(Size(), normalized); }
  // A margin of 1 turns {0, 0, 10, 4} into {-1, -1, 12, 6}. A negative margin shrinks, and past
  // half the size it makes the size negative.
  constexpr Rect Expanded(float margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
  }

  // The low edges are inside and the high edges outside, so neighbours share no point.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
  // Touching edges do not count: 0..2 and 2..4 are apart. A rectangle without area still overlaps
  // one that strictly surrounds it.
  constexpr bool Overlaps(const Rect& other) const {
    return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
  }

  constexpr bool operator==(const Rect&) const = default;
};

// Has no width or no height when the two do not overlap.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
  // For spans 0..2 and 5..7 the low edge is 5 and the high edge 2; the outer Max lifts the latter
  // to 5, so the width is 0, not -3.
  const Vector2 low = Max(a.Min(), b.Min());
  return Rect::FromMinMax(low, Max(low, Min(a.Max(), b.Max())));
}

// The smallest rectangle around both. An empty one still counts, so starting from Rect() pulls the
// result to the origin.
constexpr Rect Union(const Rect& a, const Rect& b) {
  return Rect::FromMinMax(Min(a.Min(), b.Min()), Max(a.Max(), b.Max()));
}

struct RectInt {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  // A sum past the largest int wraps to a negative edge, and Contains is then false throughout.
  constexpr int XMax() const { return WrappingAdd(x, width); }
  constexpr int YMax() const { return WrappingAdd(y, height); }
  constexpr Vector2Int Position() const { return {x, y}; }
  constexpr Vector2Int Size() const { return {width, height}; }
  constexpr bool Contains(Vector2Int p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }

  // Explicit because floats hold whole numbers exactly only up to 2^24.
  constexpr explicit operator Rect() const { return {Vector2(Position()), Vector2(Size())}; }
  constexpr bool operator==(const RectInt&) const = default;
};

}  // namespace platform
