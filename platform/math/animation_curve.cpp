/*
 * Describes the curve's fields for the registry and evaluates it as cubic Hermite pieces between
 * neighbouring keys.
 */
#include "platform/math/animation_curve.h"

#include <algorithm>

#include "platform/core/registry.h"

namespace platform {

void CurveKey::Describe(TypeBuilder<CurveKey>& type) {
  type.Field("time", &CurveKey::time)
      .Field("value", &CurveKey::value)
      .Field("inSlope", &CurveKey::inSlope)
      .Field("outSlope", &CurveKey::outSlope);
}

void AnimationCurve::Describe(TypeBuilder<AnimationCurve>& type) {
  type.Field("keys", &AnimationCurve::keys);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Strictly later, so `span` below is never zero. Where two keys share a time, the later one
  // counts from that time on.
  const auto next = std::ranges::find_if(keys, [time](const CurveKey& key) { return key.time > time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const CurveKey& from = next[-1];
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  // The first term eases between the values, the second bends the piece to the slopes and vanishes
  // at both keys. Level keys (0, 0) and (2, 4) give 2 at time 1.
  return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

}  // namespace platform
