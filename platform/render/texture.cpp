/*
 * Holds a picture's pixels and keeps account of what a device must copy again. Write and Clear
 * change the pixels and go through MarkChanged, which widens one range of rows until
 * TakeChangedRows hands it over and empties it. A counter shared by all textures goes up with each
 * one made and each change, so comparing it tells whether anything differs.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/core/error.h"

namespace platform {
namespace {

constexpr int kLargestSide = 16384;

std::atomic<std::uint64_t> edits;

bool AllOpaque(std::span<const std::uint8_t> rgba) {
  for (std::size_t i = 3; i < rgba.size(); i += 4) {
    if (rgba[i] != 255) return false;
  }
  return true;
}

}  // namespace

Texture::Texture(int width, int height, PixelFormat format, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), format_(format), pixels_(std::move(pixels)) {
  if (width < 1 || width > kLargestSide) throw ArgumentOutOfRangeError("width");
  if (height < 1 || height > kLargestSide) throw ArgumentOutOfRangeError("height");
  // The limits above keep this from wrapping: at most 16384 * 16384 * 4 bytes, which is 1 GiB.
  const auto size = static_cast<std::size_t>(width) * height * BytesPerPixel();
  if (pixels_.empty()) pixels_.resize(size);
  if (pixels_.size() != size) throw ArgumentError("The pixels do not fill the texture.", "pixels");
  opaque_ = format == PixelFormat::Rgba && AllOpaque(pixels_);
  ++edits;
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels, int pitch) {
  // x and y aren't negative by the time they are subtracted, so this can't overflow, as x + width
  // could.
  if (x < 0 || y < 0 || width < 0 || height < 0 || width > width_ - x || height > height_ - y) {
    throw ArgumentError("The block lies outside the texture.");
  }
  if (width == 0 || height == 0) return;
  const auto rowBytes = static_cast<std::size_t>(width) * BytesPerPixel();
  const std::size_t stride = pitch > 0 ? pitch : rowBytes;
  // The last row needs no padding after it: 3 Rgba pixels by 2 rows at a pitch of 16 need 16 * 1 +
  // 12 = 28 bytes.
  if (stride < rowBytes || pixels.size() < stride * (height - 1) + rowBytes) {
    throw ArgumentError("The pixels do not fill the block.", "pixels");
  }
  for (int row = 0; row < height; ++row) {
    const auto target = (static_cast<std::size_t>(y + row) * width_ + x) * BytesPerPixel();
    std::copy_n(pixels.data() + row * stride, rowBytes, pixels_.data() + target);
  }
  MarkChanged(y, y + height);
}

void Texture::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  MarkChanged(0, height_);
}

void Texture::SetRepeats(bool repeats) {
  if (repeats == repeats_) return;
  repeats_ = repeats;
  ++edits;
}

Texture::Rows Texture::TakeChangedRows() const { return std::exchange(changed_, {}); }

std::uint64_t Texture::Edits() { return edits; }

void Texture::MarkChanged(int begin, int end) {
  ++edits;
  opaque_ = false;
  // An empty range means that nothing is pending. Otherwise the rows in between are included too:
  // 2..5 and then 10..12 give 2..12.
  const bool first = changed_.begin == changed_.end;
  changed_ = first ? Rows{begin, end} : Rows{std::min(changed_.begin, begin), std::max(changed_.end, end)};
}

}  // namespace platform
