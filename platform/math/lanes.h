// A 3D vector in one SIMD register, for inner loops such as the rope solver's. The fourth lane is always
// zero. Every operation rounds as its scalar form does, so all processors agree on the result.
#pragma once

#include "platform/math/vector.h"

namespace platform {

using Lanes = float __attribute__((vector_size(16)));

inline Lanes ToLanes(const Vector3& v) { return Lanes{v.x, v.y, v.z, 0}; }
inline Vector3 ToVector(Lanes v) { return {v[0], v[1], v[2]}; }
inline Lanes Upward(float height) { return Lanes{0, height, 0, 0}; }

inline float Inner(Lanes a, Lanes b) {
  const Lanes product = a * b;
  return product[0] + product[1] + product[2];
}

inline Lanes Lower(Lanes a, Lanes b) { return a < b ? a : b; }
inline Lanes Higher(Lanes a, Lanes b) { return a > b ? a : b; }

}  // namespace platform
