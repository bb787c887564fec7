// A hand-shaped function of time: cubic pieces through keys, level before the first and after the last.
#pragma once

#include <vector>

#include "platform/core/object.h"

namespace platform {

struct CurveKey {
  float time = 0;
  float value = 0;
  float inSlope = 0;  // Value per unit of time, arriving at the key and leaving it.
  float outSlope = 0;

  static void Describe(TypeBuilder<CurveKey>& type);
};

struct AnimationCurve {
  std::vector<CurveKey> keys;  // In order of time.

  static void Describe(TypeBuilder<AnimationCurve>& type);

  // 0 for a curve without keys.
  float Evaluate(float time) const;
};

}  // namespace platform
