#include "framework/math/angles.h"

#include "framework/math/compare.h"

namespace Vandrel::M {
namespace {

// The copy of `angle` in low..high that is nearest to it; `angle` itself when there is none.
float NearestCopyInside(float angle, float low, float high, float full) {
  float copy = angle;
  if (angle < low) copy += full * Ceil((low - angle) / full);
  if (angle > high) copy -= full * Ceil((angle - high) / full);
  return InRange(copy, high, low) ? copy : angle;
}

}  // namespace

float NormalizeAngleToRange(float value, float start, float end, bool useRadians) {
  const float full = detail::FullTurn(useRadians);
  const float span = (end - start) / full;
  const float turns = (value - start) / full;
  if (InRange(turns, span)) return value;

  float angle = value - full * (Abs(span) > 1 ? std::round(turns) : std::trunc(turns));
  if (Abs(span) <= 1 && Abs(angle - end) > detail::HalfTurn(useRadians)) angle -= full * Sign(angle - end);
  return NearestCopyInside(angle, Min(start, end), Max(start, end), full);
}

}  // namespace Vandrel::M
