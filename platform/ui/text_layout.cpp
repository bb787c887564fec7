/*
 * Turns a text into positioned letters. Shape makes one letter per character with its advance,
 * BreakLines groups the letters into lines, and Place gives them coordinates. Widths stay in ems
 * until Place, so a new font size needs no new shaping, just another break against a different
 * room.
 */
#include "platform/ui/text_layout.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>

namespace platform {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.96f;
constexpr float kLargestFontSize = 10000;
constexpr float kSlack = 0.01f;  // canvas units: a box made to a text's own width must hold it

}  // namespace

void TextLayout::Set(const Typeface& typeface, std::string_view text, const TextStyle& style, float width,
                     float height) {
  style_ = style;
  lineHeight_ = typeface.LineHeight();
  fontSize_ = style.fontSize > 0 ? std::min(style.fontSize, kLargestFontSize) : 0;
  Shape(typeface, text);
  // With no limit, lines end at newlines alone, which gives the natural width. Without wrapping
  // these lines are also the final ones.
  BreakLines(kUnlimited, false);
  naturalWidth_ = WidestLine() * fontSize_;

  const auto room = [&] { return (width + kSlack) / fontSize_; };
  const float smallest = std::max(style.minFontSize, 1.0f);
  while (style.shrinkToFit && fontSize_ > smallest) {
    if (style.wrap) BreakLines(room(), false);
    // One em holds a line's ink; the rest of the line height is air, and may stick out.
    if (WidestLine() <= room() && (lines_.back().drop + 1) * fontSize_ <= height + kSlack) break;
    fontSize_ = std::max(fontSize_ * kShrinkStep, smallest);
  }
  if (style.wrap) BreakLines(room(), true);
  Place(width, height, typeface.CapHeight());
}

void TextLayout::Shape(const Typeface& typeface, std::string_view text) {
  std::string mended;
  if (!utf8::is_valid(text.begin(), text.end())) {
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(mended));
    text = mended;
  }
  letters_.clear();
  for (auto next = text.begin(); next != text.end();) {
    Letter letter{utf8::unchecked::next(next)};
    const Typeface::Glyph glyph = typeface.GlyphFor(letter.IsBlank() ? U' ' : letter.character);
    letter.glyph = glyph.index;
    letter.advance =
        glyph.advance + (style_.characterSpacing + (letter.IsBlank() ? style_.wordSpacing : 0)) / 100;
    // Kerning is added to the letter before, whose advance then leads straight to this one.
    if (!letters_.empty()) letters_.back().advance += typeface.Kerning(letters_.back().glyph, letter.glyph);
    letters_.push_back(letter);
  }
}

void TextLayout::BreakLines(float maxWidth, bool splitWords) {
  lines_.clear();
  const float pitch = lineHeight_ + style_.lineSpacing / 100;
  Line line;
  Line atLastBlank;
  float pen = 0;
  const auto finish = [&](Line done, float gap) {
    lines_.push_back(done);
    line = atLastBlank = {done.end, done.end, 0, done.drop + gap};
    pen = 0;
  };
  while (line.end < letters_.size()) {
    const Letter& letter = letters_[line.end];
    // A line takes at least one visible letter before it can overflow, so the loop moves on even
    // in a box too narrow for one.
    const bool overflows = !letter.IsBlank() && line.width > 0 && pen + letter.advance > maxWidth;
    if (overflows && atLastBlank.width > 0) {
      // Goes back to just after the last blank; the letters since then are measured again on the
      // new line.
      finish(atLastBlank, pitch);
    } else if (overflows && splitWords) {
      finish(line, pitch);
    } else {
      ++line.end;
      pen += letter.advance;
      if (letter.character == U'\n') {
        finish(line, pitch + style_.paragraphSpacing / 100);
      } else if (letter.IsBlank()) {
        atLastBlank = line;
      } else {
        line.width = pen;
      }
    }
  }
  // Added even when empty, so that lines_.back() is valid for an empty text.
  lines_.push_back(line);
}

float TextLayout::WidestLine() const {
  float widest = 0;
  for (const Line& line : lines_) widest = std::max(widest, line.width);
  return widest;
}

// With a line height of 1.2 and capitals 0.7 high, the baseline lies 0.95 below the line's top,
// which leaves 0.25 above the capitals and 0.25 below.
void TextLayout::Place(float width, float height, float capHeight) {
  height_ = (lines_.back().drop + lineHeight_) * fontSize_;
  // Capitals stand in the middle of their line, so that a centred label looks centred.
  const float firstBaseline =
      (height - height_) * ShareAbove(style_.alignment) + (lineHeight_ + capHeight) / 2 * fontSize_;
  for (const Line& line : lines_) {
    // Trailing blanks are not in line.width, so they do not shift an aligned line.
    endX_ = (width - line.width * fontSize_) * ShareLeft(style_.alignment);
    endY_ = -(firstBaseline + line.drop * fontSize_);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      letters_[i].x = endX_;
      letters_[i].y = endY_;
      endX_ += letters_[i].advance * fontSize_;
    }
  }
}

}  // namespace platform
