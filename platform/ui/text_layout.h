// Sets a text in a box: kerning, line breaks, alignment and shrinking to fit. Nothing is rasterised.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/ui/alignment.h"
#include "platform/ui/typeface.h"

namespace platform {

struct TextStyle {
  float fontSize = 48;
  Alignment alignment = Alignment::MiddleCenter;
  bool wrap = true;
  bool shrinkToFit = true;
  float minFontSize = 20;
  // In hundredths of the font size.
  float characterSpacing = 0;
  float wordSpacing = 0;
  float lineSpacing = 0;
  float paragraphSpacing = 0;

  bool operator==(const TextStyle&) const = default;
};

class TextLayout {
 public:
  // One for every character, blanks included. The pen is measured from the box's upper left corner, +y up.
  struct Letter {
    char32_t character = 0;
    unsigned glyph = 0;
    float advance = 0;  // ems, with spacing and the kerning toward the next letter
    float x = 0, y = 0;

    bool IsBlank() const { return character <= U' '; }
  };

  // Bytes that are not UTF-8 are set as the replacement character.
  void Set(const Typeface& typeface, std::string_view text, const TextStyle& style, float width,
           float height);

  const std::vector<Letter>& Letters() const { return letters_; }
  std::size_t LineCount() const { return lines_.size(); }
  float FontSize() const { return fontSize_; }  // after shrinking
  float Height() const { return height_; }
  float NaturalWidth() const { return naturalWidth_; }  // neither wrapped nor shrunk
  // Where the next letter would stand.
  float EndX() const { return endX_; }
  float EndY() const { return endY_; }

 private:
  struct Line {
    std::size_t begin = 0, end = 0;
    float width = 0;  // ems, without trailing blanks
    float drop = 0;   // ems below the first line
  };

  void Shape(const Typeface& typeface, std::string_view text);
  void BreakLines(float maxWidth, bool splitWords);
  float WidestLine() const;
  void Place(float width, float height, float capHeight);

  TextStyle style_;
  std::vector<Letter> letters_;
  std::vector<Line> lines_;
  float lineHeight_ = 0;
  float fontSize_ = 0;
  float height_ = 0;
  float naturalWidth_ = 0;
  float endX_ = 0;
  float endY_ = 0;
};

}  // namespace platform
