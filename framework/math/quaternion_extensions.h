// Turning a rotation about a coordinate axis, its basis vectors, and its logarithm and exponential.
// An Axis or a RotationSpace outside its enumeration is the argument-out-of-range error.
#pragma once

#include "framework/math/common.h"

namespace Vandrel {

enum class Axis { X, Y, Z };

enum class RotationSpace {
  Self,       // About the rotated object's own axis.
  Extrinsic,  // About the world's axis.
};

}  // namespace Vandrel

namespace Vandrel::MExtension {

// Half turns only move and negate components, so they are exact.
VANDREL_INLINE Quaternion Rotate180AroundExtrX(Quaternion q) { return {q.w, -q.z, q.y, -q.x}; }
VANDREL_INLINE Quaternion Rotate180AroundExtrY(Quaternion q) { return {q.z, q.w, -q.x, -q.y}; }
VANDREL_INLINE Quaternion Rotate180AroundExtrZ(Quaternion q) { return {-q.y, q.x, q.w, -q.z}; }
VANDREL_INLINE Quaternion Rotate180AroundSelfX(Quaternion q) { return {q.w, q.z, -q.y, -q.x}; }
VANDREL_INLINE Quaternion Rotate180AroundSelfY(Quaternion q) { return {-q.z, q.w, q.x, -q.y}; }
VANDREL_INLINE Quaternion Rotate180AroundSelfZ(Quaternion q) { return {q.y, -q.x, q.w, -q.z}; }
// Takes every space other than Self as Extrinsic.
Quaternion Rotate180Around(Quaternion q, Axis axis, RotationSpace space = RotationSpace::Self);

Quaternion RotateAround(Quaternion q, Axis axis, float angRad, RotationSpace space = RotationSpace::Self);
Quaternion Rotate90Around(Quaternion q, Axis axis, RotationSpace space = RotationSpace::Self);
Quaternion RotateNeg90Around(Quaternion q, Axis axis, RotationSpace space = RotationSpace::Self);

// The rotated axes. q is not normalised first, so they scale with its squared norm.
VANDREL_INLINE Vector3 Right(Quaternion q) {
  const auto [x, y, z, w] = q;
  return {w * w + x * x - y * y - z * z, 2 * (x * y + z * w), 2 * (x * z - y * w)};
}
VANDREL_INLINE Vector3 Up(Quaternion q) {
  const auto [x, y, z, w] = q;
  return {2 * (x * y - z * w), w * w + y * y - x * x - z * z, 2 * (x * w + y * z)};
}
VANDREL_INLINE Vector3 Forward(Quaternion q) {
  const auto [x, y, z, w] = q;
  return {2 * (x * z + y * w), 2 * (y * z - x * w), w * w + z * z - x * x - y * y};
}
Vector3 GetAxis(Quaternion q, Axis axis);
VANDREL_INLINE Matrix4x4 ToMatrix(Quaternion q) {
  return {{Vector4(Right(q)), Vector4(Up(q)), Vector4(Forward(q)), {0, 0, 0, 1}}};
}

Quaternion Log(Quaternion q);
Quaternion Exp(Quaternion q);

using platform::Inverse;
VANDREL_INLINE Quaternion Mul(Quaternion q, float c) { return {q.x * c, q.y * c, q.z * c, q.w * c}; }
VANDREL_INLINE Vector4 ToVector4(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace Vandrel::MExtension
