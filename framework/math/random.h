// The framework's random draws, all from the engine's generator. Main thread only.
#pragma once

#include "framework/math/common.h"
#include "framework/math/constants.h"
#include "framework/math/vectors.h"
#include "platform/math/random.h"

namespace Vandrel::Random {

// Range of floats includes both ends; Range of ints leaves out `max`. Value is in 0..1.
using platform::Random::OnUnitSphere;
using platform::Random::Range;
using platform::Random::Rotation;
using platform::Random::Value;

inline float Sign() { return Value() > 0.5f ? 1.0f : -1.0f; }
inline float Angle() { return Value() * M::TWO_PI; }  // radians

inline Vector2 OnUnitCircle() { return M::AngToDir(Angle()); }
inline Vector2 InUnitCircle() { return platform::Random::InsideUnitCircle(); }
inline Vector3 InUnitSphere() { return platform::Random::InsideUnitSphere(); }
// From the origin to (1, 1, 1), not centred. The braces make x the first draw.
inline Vector2 InUnitSquare() { return {Value(), Value()}; }
inline Vector3 InUnitCube() { return {Value(), Value(), Value()}; }

inline float Direction1D() { return Sign(); }
inline Vector2 Direction2D() { return OnUnitCircle(); }
inline Vector3 Direction3D() { return OnUnitSphere(); }

}  // namespace Vandrel::Random
