// Vectors as plain values. The world is left-handed: +x right, +y up, +z forward.
// `==` is exact; sizes convert only explicitly, dropping components or filling them with 0.
#pragma once

#include <cmath>

#include "platform/core/error.h"
#include "platform/core/numeric.h"
#include "platform/math/scalar.h"

namespace platform {

// A vector shorter than this has no direction.
inline constexpr float kTinyLength = 1e-5f;

namespace detail {
// The subscript operators rely on this to stop a bad axis: their last branch would take any other
// number for the final component.
constexpr void CheckAxis(int axis, int count) {
  if (axis < 0 || axis >= count) ThrowIndexError(axis, count);
}
}  // namespace detail

// Vector2 and Vector3 convert from larger vectors, so these names must exist before their
// definitions.
struct Vector3;
struct Vector4;

// A default-made vector is zero, which the normalising code uses as its answer for "no direction".
struct Vector2 {
  float x = 0;
  float y = 0;

  constexpr Vector2() = default;
  // Not explicit, so that functions can return a plain {x, y} list, as the operators below do.
  constexpr Vector2(float x, float y) : x(x), y(y) {}
  // Only declared here, because the larger type's members are not known yet; the body follows once
  // the structs are complete.
  constexpr explicit Vector2(const Vector3& v);
  constexpr explicit Vector2(const Vector4& v);

  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  static constexpr Vector2 Right() { return {1, 0}; }
  static constexpr Vector2 Left() { return {-1, 0}; }
  static constexpr Vector2 Up() { return {0, 1}; }
  static constexpr Vector2 Down() { return {0, -1}; }

  // Gives a reference, so v[0] = 3 writes x. This lets templated code fill a vector axis by axis,
  // whatever its size.
  constexpr float& operator[](int axis) {
    detail::CheckAxis(axis, 2);
    return axis == 0 ? x : y;
  }
  // The copy is not const, so the subscript picks the checked overload above instead of calling
  // itself.
  constexpr float operator[](int axis) const { return Vector2(*this)[axis]; }
  // Compares as floats do: -0 equals 0, and a vector with a NaN component differs even from
  // itself.
  constexpr bool operator==(const Vector2&) const = default;

  // Needs no root, so prefer it for comparing lengths, against the square of the limit. Components
  // beyond about 1.8e19 overflow to infinity here, and so in Magnitude.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector2 Normalized() const;  // zero when shorter than kTinyLength
};

// Also stands for points and for directions; nothing in the type tells the two apart, so the
// caller has to keep track.
struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  // Explicit, so a flat vector never slips unnoticed into a 3D overload such as Angle, which
  // exists for both sizes.
  constexpr explicit Vector3(Vector2 v, float z = 0) : x(v.x), y(v.y), z(z) {}
  constexpr explicit Vector3(const Vector4& v);

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Left() { return {-1, 0, 0}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Down() { return {0, -1, 0}; }
  // Matches the z axis that Quaternion::LookRotation turns towards its target.
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Back() { return {0, 0, -1}; }

  constexpr float& operator[](int axis) {
    detail::CheckAxis(axis, 3);
    // Axis 2 needs no test of its own, since the check has left no other value.
    return axis == 0 ? x : axis == 1 ? y : z;
  }
  // Returns a value, not a reference, so components of a const vector cannot be assigned through
  // it.
  constexpr float operator[](int axis) const { return Vector3(*this)[axis]; }
  constexpr bool operator==(const Vector3&) const = default;

  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector3 Normalized() const;  // zero when shorter than kTinyLength
};

// Four plain floats in the order x, y, z, w. Matrix4x4 is an array of four of these and copies
// them bit for bit to GLM, so an added member or a new order would break it.
struct Vector4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  // z and w keep the 0 from their member initialisers.
  constexpr explicit Vector4(Vector2 v) : x(v.x), y(v.y) {}
  // Pass w = 1 for a point that a matrix should move. With the default 0 the translation column is
  // multiplied away, which suits directions.
  constexpr explicit Vector4(Vector3 v, float w = 0) : x(v.x), y(v.y), z(v.z), w(w) {}

  static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
  static constexpr Vector4 One() { return {1, 1, 1, 1}; }

  constexpr float& operator[](int axis) {
    detail::CheckAxis(axis, 4);
    return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w;
  }
  constexpr float operator[](int axis) const { return Vector4(*this)[axis]; }
  constexpr bool operator==(const Vector4&) const = default;

  // Includes w, so a point stored with w = 1 measures longer than its x, y and z alone.
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector4 Normalized() const;  // zero when shorter than kTinyLength
};

// Whole-number counterpart of Vector2, for cells and pixels. It has no Normalized or division;
// convert to floats for those.
struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x, int y) : x(x), y(y) {}
  // Explicit because a float cannot hold each int: 16777217 becomes 16777216.
  constexpr explicit operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  static constexpr Vector2Int Zero() { return {0, 0}; }
  static constexpr Vector2Int One() { return {1, 1}; }
  static constexpr Vector2Int Right() { return {1, 0}; }
  static constexpr Vector2Int Left() { return {-1, 0}; }
  static constexpr Vector2Int Up() { return {0, 1}; }
  static constexpr Vector2Int Down() { return {0, -1}; }

  constexpr int& operator[](int axis) {
    detail::CheckAxis(axis, 2);
    return axis == 0 ? x : y;
  }
  // As in the float vectors, the copy leads to the checked overload and keeps the original
  // unchanged.
  constexpr int operator[](int axis) const { return Vector2Int(*this)[axis]; }
  constexpr bool operator==(const Vector2Int&) const = default;

  // Goes through floats so that the squares cannot overflow int: (50000, 50000) has a squared
  // length of 5e9, more than 32 bits hold.
  float Magnitude() const { return Vector2(*this).Magnitude(); }
};

// Follows the same axes as Vector3, so the named directions convert to their float namesakes
// exactly.
struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}
  // Conversion goes only this way. Getting back needs a choice of rounding, such as RoundToInt or
  // FloorToInt on each component.
  constexpr explicit operator Vector3() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  }

  static constexpr Vector3Int Zero() { return {0, 0, 0}; }
  static constexpr Vector3Int One() { return {1, 1, 1}; }
  static constexpr Vector3Int Right() { return {1, 0, 0}; }
  static constexpr Vector3Int Left() { return {-1, 0, 0}; }
  static constexpr Vector3Int Up() { return {0, 1, 0}; }
  static constexpr Vector3Int Down() { return {0, -1, 0}; }
  static constexpr Vector3Int Forward() { return {0, 0, 1}; }
  static constexpr Vector3Int Back() { return {0, 0, -1}; }

  constexpr int& operator[](int axis) {
    detail::CheckAxis(axis, 3);
    return axis == 0 ? x : axis == 1 ? y : z;
  }
  constexpr int operator[](int axis) const { return Vector3Int(*this)[axis]; }
  constexpr bool operator==(const Vector3Int&) const = default;

  // The length is a float, with the rounding of the conversion for very large components.
  float Magnitude() const { return Vector3(*this).Magnitude(); }
};

// These bodies must come after the larger structs, whose members they read, and stay in the header
// so that constant expressions can use them.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}
constexpr Vector2::Vector2(const Vector4& v) : x(v.x), y(v.y) {}
constexpr Vector3::Vector3(const Vector4& v) : x(v.x), y(v.y), z(v.z) {}

// Two dimensions.
constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
// A zero component becomes -0, which still compares equal to 0.
constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
// A divisor of 0 raises no error but gives infinities or NaN, so test a length before dividing by
// it.
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
// The compound forms reuse the plain operators, so a change to the arithmetic needs making only
// once.
constexpr Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
constexpr Vector2& operator*=(Vector2& v, float s) { return v = v * s; }
constexpr Vector2& operator/=(Vector2& v, float s) { return v = v / s; }
// The product of both lengths and the cosine between them: positive for an acute angle, 0 at a
// right angle, negative beyond.
constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
// Multiplies axis by axis: (2, 3) and (4, 5) give (8, 15). Rect::PointAt uses it to turn fractions
// into a position.
constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
// Chosen per axis, so the result can be neither input: (1, 5) and (3, 2) give (1, 2). Where a
// component is NaN, b's is taken.
constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
// A t outside 0..1 runs past the ends: from 0 to 10, 1.5 gives 15. At t = 1 rounding may leave the
// result slightly off b.
constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
inline float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
// Lands exactly on the target once it is within `maxStep`, so comparing with == is a usable test
// for arrival.
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep);
// Shorter vectors come back unchanged, bit for bit; only longer ones are rescaled.
Vector2 ClampMagnitude(Vector2 v, float maxLength);
// The z component of the 3D product: positive when b lies counter-clockwise from a, as (1, 0) and
// (0, 1) give 1, and 0 when they are in line.
constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }  // a quarter turn counter-clockwise
float Angle(Vector2 from, Vector2 to);                              // degrees, 0..180; 0 for a zero vector
float SignedAngle(Vector2 from, Vector2 to);                        // positive counter-clockwise

// Three dimensions.
constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
constexpr Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
constexpr Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
constexpr Vector3& operator*=(Vector3& v, float s) { return v = v * s; }
constexpr Vector3& operator/=(Vector3& v, float s) { return v = v / s; }
constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Folding points through Min and Max gives the corners of the box around them.
constexpr Vector3 Min(Vector3 a, Vector3 b) {
  return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}
constexpr Vector3 Max(Vector3 a, Vector3 b) {
  return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}
constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Takes a square root; for a mere comparison use SqrMagnitude of the difference.
inline float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);
Vector3 ClampMagnitude(Vector3 v, float maxLength);
// Order matters: swapping the inputs flips the sign. Up crossed with forward gives right, the
// order LookRotation relies on. Vectors in line give zero.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// The normal must have length 1, or the result is bent and scaled. With up as the normal, (1, -1,
// 0) bounces to (1, 1, 0); flipping the normal changes nothing.
constexpr Vector3 Reflect(Vector3 v, Vector3 unitNormal) { return v - unitNormal * (2 * Dot(v, unitNormal)); }
float Angle(Vector3 from, Vector3 to);  // degrees, 0..180; 0 for a zero vector
// Positive when the turn agrees with Cross(from, to) along `axis`: from right to up about forward
// is 90, and about back -90.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
Vector3 Project(Vector3 v, Vector3 onto);  // zero when `onto` is
// Removes the part along `normal`, which may have any length. A zero normal removes nothing and
// returns v.
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
Vector3 AnyPerpendicular(Vector3 v);  // of length 1, also for a zero vector
// The direction turns at a steady rate while the length changes linearly.
Vector3 Slerp(Vector3 a, Vector3 b, float t);
// Beyond t = 1 it keeps turning past b, and the length goes on changing at the same rate.
Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
// Takes radians, where Angle returns degrees. Turn and length have separate limits, so one may be
// finished before the other.
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange);

// Four dimensions.
constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, Vector4 v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
constexpr Vector4& operator+=(Vector4& a, Vector4 b) { return a = a + b; }
constexpr Vector4& operator-=(Vector4& a, Vector4 b) { return a = a - b; }
constexpr Vector4& operator*=(Vector4& v, float s) { return v = v * s; }
constexpr Vector4& operator/=(Vector4& v, float s) { return v = v / s; }
// Also counts w, so two points with w = 1 get 1 more than their 3D product.
constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
constexpr Vector4 Min(Vector4 a, Vector4 b) {
  return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
}
// With equal components either choice has the same value, so only NaN makes the order of the
// arguments matter: b's component wins.
constexpr Vector4 Max(Vector4 a, Vector4 b) {
  return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
}
// Blends w like the other components. The result is not normalised, so two unit vectors usually
// meet in a shorter one.
constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
inline float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
// The step is measured across four axes, so a change in w uses up part of it.
Vector4 MoveTowards(Vector4 current, Vector4 target, float maxStep);

// Whole-number vectors wrap on overflow.
constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
  // One past the largest int comes out as the smallest, instead of the undefined behaviour of
  // plain signed addition.
  return {WrappingAdd(a.x, b.x), WrappingAdd(a.y, b.y)};
}
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
  return {WrappingSubtract(a.x, b.x), WrappingSubtract(a.y, b.y)};
}
// Subtracting from zero keeps negation on the wrapping path: the smallest int, which has no
// positive counterpart, stays as it is.
constexpr Vector2Int operator-(Vector2Int v) { return Vector2Int() - v; }
constexpr Vector2Int operator*(Vector2Int v, int s) {
  return {WrappingMultiply(v.x, s), WrappingMultiply(v.y, s)};
}
// Forwards to the other order, so the wrapping rule lives in one place.
constexpr Vector2Int operator*(int s, Vector2Int v) { return v * s; }
// Wraps as well, being built on the operator above.
constexpr Vector2Int& operator+=(Vector2Int& a, Vector2Int b) { return a = a + b; }
constexpr Vector2Int& operator-=(Vector2Int& a, Vector2Int b) { return a = a - b; }

constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
  return {WrappingAdd(a.x, b.x), WrappingAdd(a.y, b.y), WrappingAdd(a.z, b.z)};
}
// Each axis wraps by itself, so an overflow in x leaves y and z correct.
constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
  return {WrappingSubtract(a.x, b.x), WrappingSubtract(a.y, b.y), WrappingSubtract(a.z, b.z)};
}
constexpr Vector3Int operator-(Vector3Int v) { return Vector3Int() - v; }
// Products leave the int range early: 65536 times 65536 wraps to 0.
constexpr Vector3Int operator*(Vector3Int v, int s) {
  return {WrappingMultiply(v.x, s), WrappingMultiply(v.y, s), WrappingMultiply(v.z, s)};
}
constexpr Vector3Int operator*(int s, Vector3Int v) { return v * s; }
constexpr Vector3Int& operator+=(Vector3Int& a, Vector3Int b) { return a = a + b; }
constexpr Vector3Int& operator-=(Vector3Int& a, Vector3Int b) { return a = a - b; }

}  // namespace platform
