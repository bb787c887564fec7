// What a canvas hands down its tree: where an element lands on the screen, and how it looks there.
#pragma once

#include <optional>

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/render/draw_list.h"

namespace platform {

// From an element's own plane to screen pixels.
struct Affine {
  Vector2 xAxis{1, 0};
  Vector2 yAxis{0, 1};
  Vector2 origin;

  Vector2 Apply(Vector2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
  // None when the plane is seen edge on or has no size.
  std::optional<Vector2> Unapply(Vector2 screen) const;
  Vector2 Stretch() const { return {xAxis.Magnitude(), yAxis.Magnitude()}; }
  // Neither turned nor mirrored, within the rounding of a projection.
  bool IsUpright() const {
    return std::abs(xAxis.y) < 1e-4f * xAxis.x && std::abs(yAxis.x) < 1e-4f * yAxis.y;
  }
  Rect BoundsOf(const Rect& rect) const;
};

struct Placement {
  // A rectangle of the element's plane, showing the part `uv` of a texture whose v runs from the top down.
  void AddQuad(DrawList& list, const TexturePtr& texture, const Rect& area, const Rect& uv,
               Color color) const;

  Affine toScreen;
  Rect rect;  // the element's, in its own plane
  Color tint = Color::White();
  std::optional<Rect> clip;  // pixels
  float canvasScale = 1;     // pixels to a canvas unit
  int sortingOrder = 0;
  bool takesPointers = true;
  bool forDrawing =
      true;  // false while pointers are tested, which ignore passing looks such as a button's dip
};

// Picks the pixel size at which something is rasterised. While the size on screen is changing, the last
// picture is stretched; a new one is made once the size has held still for a few frames.
class RasterSize {
 public:
  // Once a frame. `resting` is the size without any scale of the element's own: the guess for a first
  // picture.
  Vector2 Pick(Vector2 shown, Vector2 resting);

 private:
  Vector2 picked_;
  Vector2 lastShown_;
  int stillFrames_ = 0;
};

}  // namespace platform
