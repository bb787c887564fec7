/*
 * Builds, combines and inverts 4x4 transforms, leaving projections, determinants, inverses and
 * transposes to GLM and doing the rest with the vector operators. Values cross to GLM and back as
 * raw bits, which works because both types hold sixteen floats column by column.
 */
#include "platform/math/matrix.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace platform {
namespace {

// A difference in size would fail to compile, but a change in element order would go unnoticed.
glm::mat4 ToGlm(const Matrix4x4& m) { return std::bit_cast<glm::mat4>(m); }
Matrix4x4 FromGlm(const glm::mat4& m) { return std::bit_cast<Matrix4x4>(m); }

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // Each of the first three columns is where a scaled axis ends up after the turn; the 1 in the
  // last makes it a translation of points.
  return {{Vector4(rotation * Vector3(scale.x, 0, 0)), Vector4(rotation * Vector3(0, scale.y, 0)),
           Vector4(rotation * Vector3(0, 0, scale.z)), Vector4(position, 1)}};
}

Matrix4x4 Matrix4x4::Perspective(float verticalDegrees, float aspect, float nearZ, float farZ) {
  // The aspect is applied here because GLM asserts on some values of it.
  Matrix4x4 projection = FromGlm(glm::perspectiveLH_NO(verticalDegrees * kDegToRad, 1.0f, nearZ, farZ));
  // Only the horizontal scale depends on the aspect: at 2, x shrinks to half.
  projection.columns[0].x /= aspect;
  return projection;
}

Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float nearZ, float farZ) {
  return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearZ, farZ));
}

float Matrix4x4::Determinant() const { return glm::determinant(ToGlm(*this)); }

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
  const Vector4 result = *this * Vector4(point, 1);
  return Vector3(result) / result.w;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  return {{a * b.columns[0], a * b.columns[1], a * b.columns[2], a * b.columns[3]}};
}

Matrix4x4 Inverse(const Matrix4x4& m) {
  // The test also turns away subnormal, infinite and NaN determinants: a uniform scale of 1e-13
  // has a determinant near 1e-39 and gives zeros.
  return FromGlm(std::isnormal(m.Determinant()) ? glm::inverse(ToGlm(m)) : glm::mat4(0));
}

Matrix4x4 Transpose(const Matrix4x4& m) { return FromGlm(glm::transpose(ToGlm(m))); }

}  // namespace platform
