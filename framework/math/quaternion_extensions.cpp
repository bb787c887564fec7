/*
 * Turns quaternions about coordinate axes and takes their logarithm and exponential. General and
 * quarter turns build a turn quaternion and multiply it in on the side the space calls for, while
 * half turns pick one of the inline component shuffles. Log and Exp undo each other for rotations
 * and work in double until the final narrowing.
 */
#include "framework/math/quaternion_extensions.h"

#include <string>

#include "framework/math/constants.h"
#include "framework/math/trigonometry.h"
#include "framework/util/error.h"

namespace Vandrel::MExtension {
namespace {

// Combines q with the turn whose half angle has this sine and cosine.
Quaternion Turned(Quaternion q, Axis axis, RotationSpace space, float sine, float cosine) {
  // Checked here because the choice below would take any unknown space as Extrinsic.
  if (space != RotationSpace::Self && space != RotationSpace::Extrinsic)
    throw Error::ArgumentOutOfRange("space");
  // The identity's basis vectors are the plain unit axes, so this is the axis times the sine. An
  // invalid axis throws from GetAxis.
  const Vector3 imaginary = GetAxis(Quaternion::Identity(), axis) * sine;
  const Quaternion turn(imaginary.x, imaginary.y, imaginary.z, cosine);
  // Multiplying on the right turns about the object's own axis, on the left about the world's.
  // Quaternion products don't commute, so the order matters.
  return space == RotationSpace::Self ? q * turn : turn * q;
}

double ImaginaryLength(Quaternion q) { return std::hypot(double{q.x}, double{q.y}, double{q.z}); }

Quaternion WithScaledImaginary(Quaternion q, double scale, double w) {
  return {static_cast<float>(q.x * scale), static_cast<float>(q.y * scale), static_cast<float>(q.z * scale),
          static_cast<float>(w)};
}

}  // namespace

Quaternion Rotate180Around(Quaternion q, Axis axis, RotationSpace space) {
  const bool self = space == RotationSpace::Self;
  switch (axis) {
    case Axis::X: return self ? Rotate180AroundSelfX(q) : Rotate180AroundExtrX(q);
    case Axis::Y: return self ? Rotate180AroundSelfY(q) : Rotate180AroundExtrY(q);
    case Axis::Z: return self ? Rotate180AroundSelfZ(q) : Rotate180AroundExtrZ(q);
  }
  throw platform::ArgumentOutOfRangeError(
      "axis", "Invalid axis: " + std::to_string(static_cast<int>(axis)) + ". Expected 0, 1 or 2");
}

Quaternion RotateAround(Quaternion q, Axis axis, float angRad, RotationSpace space) {
  // A quaternion holds half its turning angle, hence the division by 2.
  return Turned(q, axis, space, std::sin(angRad / 2), std::cos(angRad / 2));
}

Quaternion Rotate90Around(Quaternion q, Axis axis, RotationSpace space) {
  // The sine and cosine of 45 degrees are equal, so both go in as 1 and the product, being linear
  // in the turn, is scaled once afterwards. The negative turn flips only the sine.
  return Mul(Turned(q, axis, space, 1, 1), M::RSQRT2);
}

Quaternion RotateNeg90Around(Quaternion q, Axis axis, RotationSpace space) {
  return Mul(Turned(q, axis, space, -1, 1), M::RSQRT2);
}

Vector3 GetAxis(Quaternion q, Axis axis) {
  switch (axis) {
    case Axis::X: return Right(q);
    case Axis::Y: return Up(q);
    case Axis::Z: return Forward(q);
  }
  throw Error::ArgumentOutOfRange("axis");
}

// The imaginary part becomes the axis times the half angle, and w the logarithm of the norm. A
// quarter turn about X, (0.707, 0, 0, 0.707), has length 0.707 and angle 0.785, giving (0.785, 0,
// 0, 0).
Quaternion Log(Quaternion q) {
  const double length = ImaginaryLength(q);
  const double angle = std::atan2(length, double{q.w});
  const double norm = std::hypot(length, double{q.w});
  // Both forms are angle / length; the first stays finite as the length goes to 0.
  return WithScaledImaginary(q, length < 0.01f ? M::SincRcp(angle) / norm : angle / length, std::log(norm));
}

Quaternion Exp(Quaternion q) {
  const double norm = std::exp(double{q.w});
  const double angle = ImaginaryLength(q);
  // Sinc includes the division by the angle, so the imaginary part ends up with length norm *
  // |sin(angle)| without a separate normalising step.
  return WithScaledImaginary(q, norm * M::Sinc(angle), norm * std::cos(angle));
}

}  // namespace Vandrel::MExtension
