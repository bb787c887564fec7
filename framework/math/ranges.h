// Intervals as plain values.
#pragma once

#include <cmath>
#include <utility>

#include "platform/math/bounds.h"
#include "platform/math/rect.h"

namespace platform {
template <class T>
class TypeBuilder;
class Value;
}  // namespace platform

namespace Vandrel {

// From a to b, both included. The ends are kept as given, so a range may run downward.
struct FloatRange {
  float a = 0;
  float b = 0;

  static const FloatRange unit;  // 0 to 1

  constexpr FloatRange() = default;
  constexpr FloatRange(float a, float b) : a(a), b(b) {}
  constexpr FloatRange(std::pair<float, float> ends) : a(ends.first), b(ends.second) {}
  static void Describe(platform::TypeBuilder<FloatRange>& type);

  constexpr float Center() const { return (a + b) * 0.5f; }
  float Length() const { return std::abs(b - a); }
  constexpr float Min() const { return a < b ? a : b; }
  constexpr float Max() const { return a > b ? a : b; }
  constexpr int Direction() const { return b > a ? 1 : -1; }

  // None of these clamps, and an empty input range divides by zero.
  constexpr float Lerp(float t) const { return (1 - t) * a + t * b; }
  constexpr float InverseLerp(float v) const { return (v - a) / (b - a); }
  static constexpr float Remap(float value, FloatRange input, FloatRange output) {
    return output.Lerp(input.InverseLerp(value));
  }
  static constexpr FloatRange Remap(FloatRange value, FloatRange input, FloatRange output) {
    return {Remap(value.a, input, output), Remap(value.b, input, output)};
  }

  constexpr bool Contains(float v) const { return Min() <= v && v <= Max(); }
  constexpr bool Contains(FloatRange r) const { return r.Min() >= Min() && r.Max() <= Max(); }
  // Ranges that only touch do not overlap.
  bool Overlaps(FloatRange other) const {
    return std::abs(Center() - other.Center()) < (Length() + other.Length()) * 0.5f;
  }
  // The result always runs upward.
  constexpr FloatRange Encapsulate(float value) const {
    return {FloatRange(Min(), value).Min(), FloatRange(Max(), value).Max()};
  }

  static platform::Rect ToRect(FloatRange rangeX, FloatRange rangeY) {
    return {rangeX.Min(), rangeY.Min(), rangeX.Length(), rangeY.Length()};
  }
  static platform::Bounds ToBounds(FloatRange rangeX, FloatRange rangeY, FloatRange rangeZ) {
    return {{rangeX.Center(), rangeY.Center(), rangeZ.Center()},
            {rangeX.Length(), rangeY.Length(), rangeZ.Length()}};
  }

  constexpr FloatRange operator+(float v) const { return {a + v, b + v}; }
  constexpr FloatRange operator-(float v) const { return {a - v, b - v}; }
  constexpr bool operator==(const FloatRange&) const = default;

  // Unlike ==, these count NaN as equal to NaN, as a key must.
  bool Equals(FloatRange other) const;
  bool Equals(const platform::Value& obj) const;
  int GetHashCode() const;
};

inline constexpr FloatRange FloatRange::unit{0, 1};

struct IntRange {
  int start = 0;
  int end = 0;

  constexpr IntRange() = default;
  constexpr IntRange(int start, int end) : start(start), end(end) {}
  static void Describe(platform::TypeBuilder<IntRange>& type);
};

}  // namespace Vandrel
