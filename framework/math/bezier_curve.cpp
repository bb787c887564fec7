/*
 * Evaluates a cubic Bezier curve in Bernstein form, at one clamped time or at a run of evenly
 * spaced ones.
 */
#include "framework/math/bezier_curve.h"

namespace Vandrel {

using namespace platform;

Vector3 BezierCurve::GetSegment(float time) const {
  const float t = Clamp01(time);
  const float u = 1 - t;
  return At(points, 0) * (u * u * u) + At(points, 1) * (3 * u * u * t) + At(points, 2) * (3 * u * t * t) +
         At(points, 3) * (t * t * t);
}

std::vector<Vector3> BezierCurve::GetSegments(int subdivisions) const {
  // Must precede the vector, whose unsigned size would turn -1 into a huge count.
  if (subdivisions < 0) throw OverflowError("The number of subdivisions is negative.");
  std::vector<Vector3> result(subdivisions);
  // For 4 the times are 0, 0.25, 0.5 and 0.75.
  for (int i = 0; i < subdivisions; ++i)
    result[i] = GetSegment(static_cast<float>(i) / static_cast<float>(subdivisions));
  return result;
}

}  // namespace Vandrel
