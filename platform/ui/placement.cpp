/*
 * Maps an element's plane to screen pixels and settles the pixel size at which its picture is
 * rasterised. AddQuad sends four corners through the affine map and gives them one tinted,
 * premultiplied colour. RasterSize remembers sizes from call to call, so it has to be asked once a
 * frame for one thing only.
 */
#include "platform/ui/placement.h"

namespace platform {
namespace {

constexpr int kFramesToSettle = 4;
constexpr float kStillPixels = 0.01f;
constexpr float kMostStretch = 2;  // beyond this a growing picture is too soft to wait any longer

}  // namespace

std::optional<Vector2> Affine::Unapply(Vector2 screen) const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // Negated so that a NaN determinant is turned away too.
  if (!(std::abs(determinant) > 1e-12f)) return std::nullopt;
  const Vector2 d = screen - origin;
  return Vector2(d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y) / determinant;
}

Rect Affine::BoundsOf(const Rect& rect) const {
  // The full extent, halved below: axes (0, 2) and (-2, 0) turn 3 by 1 into 2 by 6.
  const Vector2 half(std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                     std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height));
  return {Apply(rect.Center()) - half / 2, half};
}

void Placement::AddQuad(DrawList& list, const TexturePtr& texture, const Rect& area, const Rect& uv,
                        Color color) const {
  color *= tint;
  const PackedColor packed = Premultiply(color.r, color.g, color.b, color.a);
  const auto corner = [&](float right, float up) {
    const Vector2 at = toScreen.Apply(area.PointAt({right, up}));
    const Vector2 texel = uv.PointAt({right, 1 - up});
    return DrawVertex{at.x, at.y, texel.x, texel.y, packed};
  };
  list.AddQuad(texture, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

Vector2 RasterSize::Pick(Vector2 shown, Vector2 resting) {
  // Smaller steps leave lastShown_ alone, so a slow drift adds up until it counts.
  if (Distance(shown, lastShown_) > kStillPixels) {
    lastShown_ = shown;
    stillFrames_ = 0;
  } else if (stillFrames_ < kFramesToSettle && ++stillFrames_ == kFramesToSettle) {
    // Runs once per rest, as the count then stays at its limit.
    picked_ = shown;
  }
  if (shown.x > picked_.x * kMostStretch || shown.y > picked_.y * kMostStretch) picked_ = Max(shown, resting);
  return picked_;
}

}  // namespace platform
