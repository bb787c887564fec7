/*
 * Lays out strings in the default font and checks widths, line breaks, font sizes and letter
 * positions, then the atlas that holds the glyphs. Set and WidthOf make a fresh TextLayout for
 * each call, and Lines turns one into comparable text. The numbers rest on a default size of 48, a
 * line height of 1.25 times that and y falling from 0 at the top of the box.
 */
#include "platform/ui/text_layout.h"

#include <gmock/gmock.h>

#include "platform/scene/resources.h"
#include "platform/ui/font.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

class TextLayoutTest : public test::WorldTest {
 protected:
  static Font& DefaultFont() { return *Resources::Load<Font>(Font::kDefaultPath); }

  static TextLayout Set(std::string_view text, TextStyle style = {}, float width = 1000,
                        float height = 1000) {
    TextLayout layout;
    layout.Set(DefaultFont().GetTypeface(), text, style, width, height);
    return layout;
  }

  static float WidthOf(std::string_view text, TextStyle style = {}) {
    return Set(text, style).NaturalWidth();
  }

  // The visible letters, with a bar wherever they go down a line.
  static std::string Lines(const TextLayout& layout) {
    std::string lines;
    // The layout must have at least one letter, and the cast below suits plain ASCII only.
    float y = layout.Letters().front().y;
    for (const auto& letter : layout.Letters()) {
      if (std::exchange(y, letter.y) != letter.y) lines += '|';
      if (!letter.IsBlank()) lines += static_cast<char>(letter.character);
    }
    return lines;
  }
};

TEST_F(TextLayoutTest, KernsPairsAndAddsSpacing) {
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
  EXPECT_LT(WidthOf("To"), WidthOf("T") + WidthOf("o") - 1);
  EXPECT_NEAR(WidthOf("HH"), 2 * WidthOf("H"), 0.01f);
  // Spacings are hundredths of the font size. Three characters at 10 and one blank at 50 add 80,
  // so 48 * 0.8; below, a line break earns both 25 and 50, so 48 * 0.75 = 36.
  EXPECT_NEAR(WidthOf("H H", {.characterSpacing = 10, .wordSpacing = 50}), WidthOf("H H") + 48 * 0.8f, 0.01f);
  EXPECT_NEAR(Set("a\nb", {.lineSpacing = 25, .paragraphSpacing = 50}).Height(), Set("a\nb").Height() + 36,
              0.01f);
}

TEST_F(TextLayoutTest, BreaksAtBlanksAndInsideAWordOnlyAsALastResort) {
  const float width = WidthOf("nnn nnn");
  // The width takes six n and a blank, but not seven n. Blanks at a break hang past the edge, so
  // the four in the third case add no line. An overlong word moves down whole before it is split.
  const std::pair<const char*, const char*> cases[] = {
      {"nnn nnn", "nnnnnn"}, {"nnn nnnn", "nnn|nnnn"},  {"nnn nnn    nn", "nnnnnn|nn"},
      {"n\nn n", "n|nn"},    {"nnnnnnnn", "nnnnnn|nn"}, {"n nnnnnnnn", "n|nnnnnn|nn"},
  };
  for (const auto& [text, lines] : cases)
    EXPECT_EQ(Lines(Set(text, {.shrinkToFit = false}, width)), lines) << text;
  EXPECT_EQ(Set("nnn nnnn", {.wrap = false, .shrinkToFit = false}, width).LineCount(), 1u);
  // Each line takes at least one letter even if nothing fits, or breaking would never end.
  EXPECT_EQ(Lines(Set("nn", {.shrinkToFit = false}, -5)), "n|n");
}

TEST_F(TextLayoutTest, ShrinksNoMoreThanItMustAndNotBelowTheMinimum) {
  const float width = WidthOf("Daily reward");
  EXPECT_EQ(Set("Daily reward", {}, width, 50).FontSize(), 48);
  // Three quarters of the width allows at most 48 * 0.75 = 36. Wrapping at 48 takes two lines of
  // 60, which fit into 200 but not into 50.
  const TextLayout squeezed = Set("Daily reward", {}, width * 0.75f, 50);
  EXPECT_EQ(squeezed.LineCount(), 1u);
  EXPECT_THAT(squeezed.FontSize(), testing::AllOf(testing::Le(36), testing::Gt(34)));
  EXPECT_EQ(Set("Daily reward", {}, width * 0.75f, 200).FontSize(), 48) << "there is room to wrap";
  EXPECT_EQ(Set("Daily reward", {}, 10, 50).FontSize(), 20);
}

TEST_F(TextLayoutTest, AlignsInTheBoxAndCentresCapitals) {
  const float width = WidthOf("H");
  const auto pen = [](Alignment alignment) {
    return Set("H  ", {.alignment = alignment}, 300, 200).Letters()[0];
  };
  EXPECT_FLOAT_EQ(pen(Alignment::UpperLeft).x, 0);
  EXPECT_FLOAT_EQ(pen(Alignment::MiddleCenter).x, 150 - width / 2);
  EXPECT_FLOAT_EQ(pen(Alignment::LowerRight).x, 300 - width);
  // The baseline lies half a capital's height, 0.7 * 48 / 2 = 16.8, below the middle at -100.
  EXPECT_FLOAT_EQ(pen(Alignment::MiddleCenter).y, -100 - 48 * 0.7f / 2);
  EXPECT_FLOAT_EQ(pen(Alignment::UpperLeft).y - pen(Alignment::LowerRight).y, 200 - 48 * 1.25f);
}

TEST_F(TextLayoutTest, SurvivesBrokenTextAndBrokenFonts) {
  EXPECT_EQ(Set("é\xC3").Letters().size(), 2u);
  EXPECT_EQ(Set("").LineCount(), 1u);
  EXPECT_THROW(Typeface("not a font"), FormatError);
}

TEST_F(TextLayoutTest, TheAtlasKeepsItsGlyphsAndStaysBounded) {
  GlyphAtlas& atlas = DefaultFont().Atlas();
  const unsigned glyph = DefaultFont().GetTypeface().GlyphFor(U'W').index;
  const auto first = atlas.Find(glyph, 30, 0);
  EXPECT_NE(atlas.Find(glyph, 31, 0).x, first.x);
  EXPECT_EQ(atlas.Find(glyph, 30, 0).x, first.x);

  // Each size is one more glyph to hold, yet the page must stay within its bound, and every entry
  // must lie wholly inside the page as it is at that moment.
  for (float size = 200; size < GlyphAtlas::kLargestPixelSize; ++size) {
    const auto entry = atlas.Find(glyph, size, 0);
    ASSERT_GT(entry.width, size / 2);
    ASSERT_LE(std::max(entry.x + entry.width, entry.y + entry.height), atlas.Page()->Width());
  }
  EXPECT_LE(atlas.Page()->Width(), 2048);
}

}  // namespace
}  // namespace platform
