// One cubic Bezier segment.
#pragma once

#include <utility>
#include <vector>

#include "platform/math/vector.h"

namespace Vandrel {

// With fewer than four points, reading one that is missing is the index error.
struct BezierCurve {
  BezierCurve() : points(4) {}
  explicit BezierCurve(std::vector<platform::Vector3> points) : points(std::move(points)) {}

  platform::Vector3 StartPosition() const { return platform::At(points, 0); }
  platform::Vector3 EndPosition() const { return platform::At(points, 3); }
  // The point at `time`, which is clamped to 0..1.
  platform::Vector3 GetSegment(float time) const;
  // Evenly spaced in time and without the end point, which the next segment of a line supplies.
  // A negative count is the overflow error.
  std::vector<platform::Vector3> GetSegments(int subdivisions) const;

  std::vector<platform::Vector3> points;
};

}  // namespace Vandrel
