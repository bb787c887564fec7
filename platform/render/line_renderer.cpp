/*
 * Builds a flat band of vertices along world-space points and turns it to face the camera. The
 * base class makes the geometry and asks Points() for the path: a line gives its stored positions,
 * a trail the history that OnLateStep keeps. The band depends on the view, so each Draw builds it
 * afresh.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>

#include "platform/core/registry.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace platform {

void BandRenderer::Describe(TypeBuilder<BandRenderer>& type) {
  type.Base<Renderer>()
      .Field("startColor", &BandRenderer::startColor)
      .Field("endColor", &BandRenderer::endColor)
      .Field("startWidth", &BandRenderer::startWidth)
      .Field("endWidth", &BandRenderer::endWidth);
}

Bounds BandRenderer::GetBounds() const {
  const Vector3 size = Vector3::One() * std::max(startWidth, endWidth);
  return BoundsOf(Points(), GetTransform().Position(), [size](Vector3 point) { return Bounds(point, size); });
}

void BandRenderer::Draw(Frame& frame) {
  const auto points = Points();
  // This also keeps `last` above zero, which the division below needs.
  if (points.size() < 2) return;
  const std::size_t last = points.size() - 1;
  vertices_.clear();
  for (std::size_t i = 0; i <= last; ++i) {
    const float along = static_cast<float>(i) / last;
    const Vector3 facing = frame.CurrentView().ToCamera(points[i]);
    // Runs between both neighbours, or from the point itself at an end: of 4 points, i = 1 gives
    // points[2] - points[0], and i = 3 gives points[3] - points[2]. Taking the maximum before
    // subtracting keeps the unsigned index from wrapping at 0.
    const Vector3 tangent = points[std::min(i + 1, last)] - points[std::max<std::size_t>(i, 1) - 1];
    const Vector3 side = Cross(tangent, facing).Normalized() * (Lerp(startWidth, endWidth, along) / 2);
    const Color color = Lerp(startColor, endColor, along);
    const PackedColor tint = Premultiply(color.r, color.g, color.b, color.a);
    for (const float across : {0.0f, 0.5f, 1.0f}) {
      vertices_.push_back({points[i] + side * (2 * across - 1), facing, {along, across}, tint});
    }
  }
  DrawInWorld(frame, frame.AddRibbon(vertices_), MaterialOrUnlit());
}

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
  type.Base<BandRenderer>().Field("positions", &LineRenderer::positions);
}

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
  type.Base<BandRenderer>().Field("time", &TrailRenderer::time);
}

void TrailRenderer::OnLateStep() {
  const double now = Time::Now();
  // The oldest point is at the back. Both lists must grow and shrink together, since an index
  // means the same point in each.
  while (!times_.empty() && now - times_.back() > time) {
    points_.pop_back();
    times_.pop_back();
  }
  const Vector3 position = GetTransform().Position();
  // An object at rest adds no points, so its trail shortens as the old ones expire.
  if (!points_.empty() && points_.front() == position) return;
  points_.insert(points_.begin(), position);
  times_.insert(times_.begin(), now);
}

}  // namespace platform
