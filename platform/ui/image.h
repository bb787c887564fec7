// A sprite in a rectangle, or without one a plain rectangle of colour.
#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/placement.h"
#include "platform/ui/sprite.h"

namespace platform {

enum class ImageType {
  Simple,
  Sliced,  // the sprite's borders keep their size
  Filled,  // only `fillAmount` of it shows, from the left or from the bottom
};

enum class FillMethod { Horizontal, Vertical };

class Image : public Graphic {
 public:
  static void Describe(TypeBuilder<Image>& type);

  Sprite* GetSprite() const { return sprite_; }
  void SetSprite(Ref<Sprite> sprite) { sprite_ = sprite; }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

  // Gives the rectangle the sprite's own size.
  void SetNativeSize();

  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  bool preserveAspect = false;
  float borderScale = 1;

 protected:
  void Prepare(const Placement& placement) override;
  void Paint(DrawList& list, const Placement& placement, Color color) override;

 private:
  bool IsSliced() const;
  Rect WholeArea(const Rect& rect) const;
  Vector2 FilledShare() const;
  float FittingBorderScale(Vector2 size) const;
  void PaintSlices(DrawList& list, const Placement& placement, const Rect& area, Color color) const;

  Ref<Sprite> sprite_;
  float fillAmount_ = 1;

  RasterSize rasterSize_;
  // Held here, so that a sprite shown at more sizes than it keeps is not rasterised over and over.
  TexturePtr texture_;
  Handle textureSprite_;
  Vector2 textureSize_;
};

}  // namespace platform
