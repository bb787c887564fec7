// A 4x4 transform of column vectors, stored column by column as OpenGL takes it.
#pragma once

#include "platform/math/quaternion.h"
#include "platform/math/vector.h"

namespace platform {

struct Matrix4x4 {
  Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static constexpr Matrix4x4 Identity() { return {}; }
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);  // scales, turns, then moves
  static Matrix4x4 Translate(Vector3 offset) { return TRS(offset, {}, Vector3::One()); }
  static Matrix4x4 Rotate(Quaternion rotation) { return TRS({}, rotation, Vector3::One()); }
  static Matrix4x4 Scale(Vector3 scale) { return TRS({}, {}, scale); }

  // From a view space that looks along +z to OpenGL's clip space, depth -1 (near) to 1 (far).
  static Matrix4x4 Perspective(float verticalDegrees, float aspect, float nearZ, float farZ);
  static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);

  float& operator()(int row, int column) { return At(columns, column)[row]; }
  float operator()(int row, int column) const { return At(columns, column)[row]; }
  const float* Data() const { return &columns[0].x; }  // 16 floats
  constexpr Vector3 Position() const { return Vector3(columns[3]); }
  float Determinant() const;

  Vector3 MultiplyPoint(Vector3 point) const;  // with the perspective divide
  constexpr Vector3 MultiplyPoint3x4(Vector3 point) const { return MultiplyVector(point) + Position(); }
  constexpr Vector3 MultiplyVector(Vector3 v) const {
    return Vector3(columns[0] * v.x + columns[1] * v.y + columns[2] * v.z);
  }

  constexpr bool operator==(const Matrix4x4&) const = default;
};

constexpr Vector4 operator*(const Matrix4x4& m, Vector4 v) {
  return m.columns[0] * v.x + m.columns[1] * v.y + m.columns[2] * v.z + m.columns[3] * v.w;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);  // b first, then a
Matrix4x4 Inverse(const Matrix4x4& m);  // all zeros when there is none, as for a scale of 0
Matrix4x4 Transpose(const Matrix4x4& m);

}  // namespace platform
