// Rasters of pictures kept on disk, so that a picture is rasterised once for each size rather than at every
// launch. A file is named by the picture's content and the size, and carries a checksum of its pixels: one
// that is damaged, cut short or stale is ignored and made again. Files are written beside their place and
// renamed into it, and the least recently used are removed once the folder holds more than it should.
//
// The cache is only a speed-up, so it never costs the player anything else: it counts, touches and removes
// only files that it wrote, follows no link, and leaves the disk room for the player's progress.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/delegate.h"
#include "platform/ui/picture.h"

namespace platform::RasterCache {

inline constexpr std::uintmax_t kKeptBytes = std::uintmax_t{96} << 20;

// What a write leaves free on the disk at the least, for the stores beside the cache in the data folder. The
// settings store's write-ahead log is folded into its file only after 50,000 pages of 1 KiB and a 24-byte
// header each, so in one run it may grow by some 50 MiB, and its index by 32 KiB for every 4,096 pages;
// the save store writes its few KiB whole beside the old file before renaming it. 64 MiB holds all of that
// with room to spare, and on a disk with less free the cache writes nothing.
inline constexpr std::uintmax_t kLeftFree = std::uintmax_t{64} << 20;

// The data folder's "rasters"; empty when nothing is saved.
std::string Folder();

// What a picture's rasters are known by: a digest of its file.
std::string KeyOf(const Picture& picture);

// The picture at that size, read from `folder` when it holds it under `key`, and otherwise rasterised and
// kept there. An empty folder, or one that is a link, keeps nothing. The format error when the picture is
// damaged; a folder that can't be read or written only costs the time, and after a failed write the cache
// writes no more until the world ends.
TexturePtr Rasterise(const std::string& folder, const std::string& key, const Picture& picture, int width,
                     int height, std::uintmax_t keptBytes = kKeptBytes);

// The calls by which the cache measures its disk and fills it, each negative on failure. Tests put a small or
// failing disk in PerWorld<RasterCache::DiskCalls>().
struct DiskCalls {
  DiskCalls();

  // The bytes that the folder's disk has free for a program without privileges.
  Delegate<std::intmax_t(int folder)> freeBytes;
  Delegate<std::ptrdiff_t(int file, const void* bytes, std::size_t count)> write;
};

}  // namespace platform::RasterCache
