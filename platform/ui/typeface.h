// The outlines and measures of one font file. Measures are in ems: multiply them by the font size.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

class Typeface {
 public:
  struct Glyph {
    unsigned index = 0;  // 0 is the font's mark for a character it lacks
    float advance = 0;
  };

  // Coverage, top row first. `left` and `top` lead from the pen to its upper left corner.
  struct Bitmap {
    int left = 0, top = 0, width = 0, height = 0, pitch = 0;
    std::span<const std::uint8_t> pixels;
  };

  // The format error when the bytes are not a scalable font.
  explicit Typeface(std::string fileBytes);
  ~Typeface();

  Glyph GlyphFor(char32_t character) const;
  float Kerning(unsigned first, unsigned second) const;
  float LineHeight() const;
  float CapHeight() const;

  // The glyph with the pen `shift` pixels to the right. Valid until the next call on this typeface.
  Bitmap Render(unsigned glyph, float pixelSize, float shift) const;

 private:
  struct Face;
  std::unique_ptr<Face> face_;
};

}  // namespace platform
