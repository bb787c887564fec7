/*
 * Colours are blended, turned into text and packed into integers, and each result is compared with
 * values worked out by hand or with another conversion. Text output clamps and rounds its
 * channels, whereas packing does neither, so the two can differ for the same colour.
 */
#include "framework/util/colors.h"

#include "framework/util/paint.h"
#include "tests/support/math_matchers.h"

namespace Vandrel {
namespace {

using test::Near;

TEST(Colors, ColorizeByEachMode) {
  const Color original(0.5f, 0.25f, 0, 0.5f), target(0, 0, 0.8f, 0.25f);
  const Color expected[] = {{0, 0, 0.4f, 0.125f}, {0, 0, 0, 0.125f},          target,
                            {0, 0, 0.8f, 0.5f},   {0.5f, 0.25f, 0.8f, 0.75f}, Color::White()};
  // The position in the list is the number of the mode, so the order of the entries matters. Mode
  // 4, for example, adds the channels: 0.25 + 0.5 = 0.75 for alpha.
  for (int mode = 0; mode < std::ssize(expected); ++mode) {
    EXPECT_THAT(C::Colorize(original, target, C::ColoringMode{mode}), Near(expected[mode])) << mode;
  }
  EXPECT_THAT(C::Colorize(original, target, C::ColoringMode::Replace, 0.5f), Near((original + target) / 2));
}

TEST(Colors, GoToTextAndBack) {
  // Half of 255 is 127.5, which becomes 0x80 here but 0x7F when packed below.
  EXPECT_EQ(C::ToHtmlStringRGB({2, -1, 0.5f}), "#FF0080");
  EXPECT_EQ(C::TextColor("Hi", C::ChangeAlpha(Color::White(), 0)), "<color=#FFFFFF00>Hi</color>");
  EXPECT_EQ(C::TextColor("Hi", "red"), "<color=#red>Hi</color>");

  Color color;
  // Without its leading # the text must still parse.
  EXPECT_TRUE(C::TryParseHtmlString(C::ToHtmlStringRGBA(Paint::Orange).substr(1), color));
  EXPECT_THAT(color, Near(Paint::Orange, 1 / 255.0f));
  for (const char* text : {"", "#", "##FF0000", "red"})
    EXPECT_FALSE(C::TryParseHtmlString(text, color)) << text;
}

TEST(Colors, PackWithoutRoundingOrClamping) {
  EXPECT_EQ(C::ToARGB32({0.5f, 0, 1, 1}), 0xFF7F00FF);
  // 2 * 255 = 510 = 0x1FE, so the blue spills into the green byte. A negative channel sets the
  // bits of all the bytes above it.
  EXPECT_EQ(C::ToARGB32({0, 0, 2, 0}), 0x000001FEu);
  EXPECT_EQ(C::ToARGB32({0, 0, -1, 0}), 0xFFFFFF01);
  EXPECT_THAT(C::FromARGB32(0x3300FF66), Near(Color(0, 1, 0.4f, 0.2f)));
}

TEST(Colors, TheHueWheelRepeatsBothWays) {
  for (float hue = -2; hue < 2; hue += 0.07f)
    EXPECT_THAT(C::HueToColor(hue), Near(Color::FromHsv(hue, 1, 1))) << hue;
  EXPECT_THAT(C::GetPerceivedBrightness({1, 1, 1, 0}), Near(1.0f));
}

}  // namespace
}  // namespace Vandrel
