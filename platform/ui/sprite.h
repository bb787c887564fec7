// A picture of the asset folder. Nothing is rasterised until it is drawn.
#pragma once

#include <vector>

#include "platform/math/rect.h"
#include "platform/scene/resources.h"
#include "platform/ui/picture.h"

namespace platform {

class Sprite : public Asset {
 public:
  // Of its native size, to one unit of the scene.
  static constexpr float kPixelsPerUnit = 100;

  explicit Sprite(std::string fileBytes) : picture_(std::move(fileBytes)) {}

  Vector2 NativeSize() const { return {picture_.Width(), picture_.Height()}; }  // canvas units
  // Its part of a texture of the native size. Sprites share no textures, so that is all of it.
  Rect TextureRect() const { return {Vector2::Zero(), NativeSize()}; }
  const Borders& GetBorders() const { return picture_.GetBorders(); }

  // The whole picture at about this many pixels. The last few sizes are kept, and every size in the raster
  // cache. A damaged picture is reported once and drawn as nothing.
  TexturePtr TextureFor(Vector2 pixels);

 private:
  struct Raster {
    Vector2Int size;
    TexturePtr texture;
  };

  Picture picture_;
  std::string cacheKey_;         // made when first needed
  std::vector<Raster> rasters_;  // the most recently used first
  TexturePtr blank_;             // set once the picture has proved damaged
};

}  // namespace platform
