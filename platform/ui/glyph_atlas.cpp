/*
 * Renders a glyph the first time it is asked for at a size and phase, and packs it into a texture
 * page in shelves, left to right. A full page is replaced by a new one and all entries are
 * forgotten, so glyphs are rendered again as they are needed.
 */
#include "platform/ui/glyph_atlas.h"

#include <algorithm>

#include "platform/core/numeric.h"

namespace platform {
namespace {

constexpr int kFirstPageSize = 1024;
constexpr int kLaterPageSize = 2048;
constexpr int kMargin = 1;

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Find(unsigned glyph, float pixelSize, int phase) {
  // Rounded to 1/64 of a pixel: 20.3 becomes 1299, which is rendered as 20.296875. Nearly equal
  // sizes thus share an entry.
  const auto size = SaturatingCast<std::uint16_t>(pixelSize * 64 + 0.5f);
  // The phase has the low 8 bits, the size the next 16, and the glyph begins at bit 32. A phase
  // outside 0 to 255 would run into the size.
  const std::uint64_t key =
      std::uint64_t{glyph} << 32 | std::uint64_t{size} << 8 | static_cast<unsigned>(phase);
  if (const auto found = entries_.find(key); found != entries_.end()) return found->second;
  const Entry entry = Add(typeface_.Render(glyph, size / 64.0f, static_cast<float>(phase) / kPhases));
  // Stored only after Add, which may start a page and clear the map.
  return entries_[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Typeface::Bitmap& bitmap) {
  const int width = bitmap.width + 2 * kMargin;
  const int height = bitmap.height + 2 * kMargin;
  // Measured against the smaller page size, so that whatever passes fits on any page. An empty
  // entry is remembered by Find like any other.
  if (bitmap.pixels.empty() || std::max(width, height) > kFirstPageSize) return {};

  if (page_ && penX_ + width > page_->Width()) {
    shelfY_ += shelfHeight_;
    penX_ = shelfHeight_ = 0;
  }
  if (!page_ || shelfY_ + height > page_->Height()) StartPage();

  // The box includes the margin, so its corner moves out by one pixel while the bitmap is written
  // one pixel in.
  const Entry entry{bitmap.left - kMargin, bitmap.top + kMargin, penX_, shelfY_, width, height};
  page_->Write(entry.x + kMargin, entry.y + kMargin, bitmap.width, bitmap.height, bitmap.pixels,
               bitmap.pitch);
  penX_ += width;
  shelfHeight_ = std::max(shelfHeight_, height);
  return entry;
}

void GlyphAtlas::StartPage() {
  const int size = page_ ? kLaterPageSize : kFirstPageSize;
  page_ = std::make_shared<Texture>(size, size, PixelFormat::Alpha);
  entries_.clear();
  penX_ = shelfY_ = shelfHeight_ = 0;
}

}  // namespace platform
