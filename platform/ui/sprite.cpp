/*
 * Hands out a texture of the picture at a requested pixel size. Sizes still in rasters_ are
 * returned at once, and others go through the raster cache. A picture that cannot be read sets
 * blank_, which then answers each later call.
 */
#include "platform/ui/sprite.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/ui/raster_cache.h"

namespace platform {
namespace {

constexpr int kLargestSide = 2048;
constexpr std::size_t kKeptSizes = 4;

int Side(float pixels) { return Clamp(RoundToInt(pixels), 1, kLargestSide); }

}  // namespace

TexturePtr Sprite::TextureFor(Vector2 pixels) {
  if (blank_) return blank_;
  const Vector2Int size(Side(pixels.x), Side(pixels.y));
  auto found =
      std::find_if(rasters_.begin(), rasters_.end(), [&](const Raster& r) { return r.size == size; });
  if (found == rasters_.end()) {
    if (rasters_.size() == kKeptSizes) rasters_.pop_back();
    try {
      if (cacheKey_.empty()) cacheKey_ = RasterCache::KeyOf(picture_);
      const TexturePtr texture =
          RasterCache::Rasterise(RasterCache::Folder(), cacheKey_, picture_, size.x, size.y);
      found = rasters_.insert(rasters_.end(), {size, texture});
    } catch (const FormatError& error) {
      Log::Error(Name() + ": " + error.Message());
      return blank_ = std::make_shared<Texture>(1, 1);
    }
  }
  // Moves the texture to the front and keeps the order of the rest, so that the one popped is the
  // least recently used: with A, B, C, D kept, asking for E leaves E, A, B, C.
  std::rotate(rasters_.begin(), found, found + 1);
  return rasters_.front().texture;
}

}  // namespace platform
