// The glyphs of one typeface that have been drawn lately, at every size, packed into one texture.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/render/texture.h"
#include "platform/ui/typeface.h"

namespace platform {

class GlyphAtlas {
 public:
  static constexpr float kLargestPixelSize = 384;
  static constexpr int kPhases = 4;  // a pen position is kept to a quarter of a pixel

  // The box includes a clear margin, so that a stretched glyph keeps its soft edge.
  struct Entry {
    int left = 0, top = 0;  // from the pen to the upper left corner, +y up
    int x = 0, y = 0, width = 0, height = 0;
  };

  explicit GlyphAtlas(const Typeface& typeface) : typeface_(typeface) {}

  // An entry lies in the page that is current after the call. A full page is dropped for an empty one;
  // what has already been drawn from it keeps it alive until the frame is over.
  Entry Find(unsigned glyph, float pixelSize, int phase);
  const TexturePtr& Page() const { return page_; }

 private:
  Entry Add(const Typeface::Bitmap& bitmap);
  void StartPage();

  const Typeface& typeface_;
  TexturePtr page_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  int penX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
};

}  // namespace platform
