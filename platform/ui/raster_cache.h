// Rasters of pictures kept on disk, so that a picture is rasterised once for each size rather than at every
// launch. A file is named by the picture's content and the size, and carries a checksum of its pixels: one
// that is damaged, cut short or stale is ignored and made again. Files are written beside their place and
// renamed into it, and the least recently used are removed once the folder holds more than it should.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/picture.h"

namespace platform::RasterCache {

inline constexpr std::uintmax_t kKeptBytes = std::uintmax_t{96} << 20;

// The data folder's "rasters"; empty when nothing is saved.
std::string Folder();

// What a picture's rasters are known by: a digest of its file.
std::string KeyOf(const Picture& picture);

// The picture at that size, read from `folder` when it holds it under `key`, and otherwise rasterised and
// kept there. An empty folder keeps nothing. The format error when the picture is damaged; a folder that
// can't be read or written only costs the time.
TexturePtr Rasterise(const std::string& folder, const std::string& key, const Picture& picture, int width,
                     int height, std::uintmax_t keptBytes = kKeptBytes);

}  // namespace platform::RasterCache
