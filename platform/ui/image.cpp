/*
 * Paints a sprite, or a plain colour, into a rectangle as one quad or as up to nine slices.
 * Prepare settles the texture first, and Paint then works out the area and its texture coordinates
 * from the same placement. Both go through IsSliced and WholeArea, so the size that is rasterised
 * follows the shape that is drawn.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/core/registry.h"

namespace platform {

void Image::Describe(TypeBuilder<Image>& type) {
  type.Base<Graphic>()
      .Field("sprite", &Image::sprite_)
      .Field("type", &Image::type)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("borderScale", &Image::borderScale)
      .Field("fillMethod", &Image::fillMethod)
      .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform& rect = GetRectTransform();
  rect.SetAnchorMax(rect.AnchorMin());
  rect.SetSizeDelta(sprite_->NativeSize());
}

// A Filled image whose sprite has borders counts as sliced too, so a bar gets shorter with its end
// caps intact and is not cut off.
bool Image::IsSliced() const {
  return type != ImageType::Simple && sprite_ && sprite_->GetBorders() != Borders();
}

// The largest size with the sprite's proportions that fits, placed so that the pivot stays at the
// local origin. A 100 by 50 sprite in a 200 by 200 rectangle becomes 200 by 100, and with a
// centred pivot starts at (-100, -50).
Rect Image::WholeArea(const Rect& rect) const {
  if (!preserveAspect || !sprite_ || IsSliced()) return rect;
  const Vector2 native = sprite_->NativeSize();
  const Vector2 size = native * std::min(rect.width / native.x, rect.height / native.y);
  return {-Scale(size, GetRectTransform().Pivot()), size};
}

Vector2 Image::FilledShare() const {
  if (type != ImageType::Filled) return Vector2::One();
  return fillMethod == FillMethod::Horizontal ? Vector2(fillAmount_, 1) : Vector2(1, fillAmount_);
}

// One scale serves both axes, so corners keep their shape. Borders of 20 and 20 across a width of
// 20 bring a scale of 1 down to 0.5. Needs a sprite.
float Image::FittingBorderScale(Vector2 size) const {
  const Borders& borders = sprite_->GetBorders();
  float scale = borderScale;
  if (const float across = borders.left + borders.right; across > 0) scale = std::min(scale, size.x / across);
  if (const float up = borders.bottom + borders.top; up > 0) scale = std::min(scale, size.y / up);
  return scale;
}

void Image::Prepare(const Placement& placement) {
  if (!sprite_) {
    texture_ = nullptr;
    return;
  }
  const Vector2 size = IsSliced() ? sprite_->NativeSize() * FittingBorderScale(placement.rect.Size())
                                  : WholeArea(placement.rect).Size();
  // The handle tells when the sprite has been swapped; the size picked for the former one must not
  // carry over.
  const bool isNew = !texture_ || textureSprite_ != sprite_.GetHandle();
  if (isNew) rasterSize_ = {};
  const Vector2 pixels =
      rasterSize_.Pick(Scale(size, placement.toScreen.Stretch()), size * placement.canvasScale);
  if (!isNew && pixels == textureSize_) return;
  texture_ = sprite_->TextureFor(pixels);
  textureSprite_ = sprite_.GetHandle();
  textureSize_ = pixels;
}

void Image::Paint(DrawList& list, const Placement& placement, Color color) {
  const Rect whole = WholeArea(placement.rect);
  const Vector2 share = FilledShare();
  const Rect area(whole.Position(), Scale(whole.Size(), share));
  if (!(area.width > 0 && area.height > 0)) return;
  if (IsSliced()) {
    PaintSlices(list, placement, area, color);
  } else {
    // The area grows up from the bottom while v runs down from the top, so a vertical fill of 0.25
    // takes v from 0.75 to 1.
    placement.AddQuad(list, texture_, area, {0, 1 - share.y, share.x, share.y}, color);
  }
}

void Image::PaintSlices(DrawList& list, const Placement& placement, const Rect& area, Color color) const {
  const Borders& b = sprite_->GetBorders();
  const Vector2 native = sprite_->NativeSize();
  const float scale = FittingBorderScale(area.Size());
  const float x[] = {area.x, area.x + b.left * scale, area.XMax() - b.right * scale, area.XMax()};
  const float y[] = {area.y, area.y + b.bottom * scale, area.YMax() - b.top * scale, area.YMax()};
  const float u[] = {0, b.left / native.x, 1 - b.right / native.x, 1};
  // Listed from the bottom row up, so v falls as y rises; that is why each slice takes v[row + 1]
  // as its minimum.
  const float v[] = {1, 1 - b.bottom / native.y, b.top / native.y, 0};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect slice = Rect::FromMinMax({x[column], y[row]}, {x[column + 1], y[row + 1]});
      // A border of zero, or borders that use up the whole area, leave slices with nothing to
      // draw.
      if (slice.width <= 0 || slice.height <= 0) continue;
      placement.AddQuad(list, texture_, slice,
                        Rect::FromMinMax({u[column], v[row + 1]}, {u[column + 1], v[row]}), color);
    }
  }
}

}  // namespace platform
