/*
 * Checks colour conversions: hex text to colour and back, float channels to bytes, and HSV to RGB.
 * Fixed cases pin down the edges, while sweeps over byte boundaries and seeded random colours
 * cover the range between.
 */
#include "platform/math/color.h"

#include <cmath>

#include "platform/math/random.h"
#include "tests/support/math_matchers.h"

namespace {

using namespace platform;
using test::Near;

TEST(Color, ReadsAndWritesHex) {
  // Short forms double each digit, so f80 becomes FF8800, and a missing alpha reads as FF.
  const std::pair<const char*, const char*> cases[] = {
      {"#f80", "FF8800FF"}, {"#F80a", "FF8800AA"}, {"12857A", "12857AFF"}, {"#01020304", "01020304"}};
  for (const auto& [text, written] : cases) EXPECT_EQ(ToHexRgba(ParseHexColor(text).value()), written);
  for (const char* bad :
       {"", "#", "#12", "#12345", "#1234567", "#1234567890", "#12345g", "#-12345", "0x1234"}) {
    EXPECT_FALSE(ParseHexColor(bad)) << bad;
  }
}

// Out-of-range channels clamp and NaN becomes 0. The 0.5 gives 127.5, which goes to the even 128.
TEST(Color, BytesClampAndRound) { EXPECT_EQ(Color32(Color(-1, 2, 0.5f, NAN)), Color32(0, 255, 128, 0)); }

// A channel times 255 is rounded to the nearest byte, and a half to the even one.
TEST(Color, BytesRoundHalvesToEven) {
  const std::pair<float, int> named[] = {{2.5f / 255, 2}, {0.49999997f / 255, 0}, {128.5f / 255, 128}};
  for (const auto& [channel, byte] : named) EXPECT_EQ(Color32(Color(channel, 0, 0)).r, byte) << channel;

  for (int below = 0; below < 255; ++below) {
    const float half = below + 0.5f;
    const float nearHalf = half / 255;
    // Tries the float nearest to each halfway point and its neighbours on both sides, where a
    // rounding slip would show first.
    for (const float channel : {std::nextafter(nearHalf, 0.0f), nearHalf, std::nextafter(nearHalf, 1.0f)}) {
      const float times255 = channel * 255;
      // For 3.5 the even neighbour is 4, for 2.5 it is 2.
      const int even = below % 2 ? below + 1 : below;
      const int nearest = times255 == half ? even : times255 < half ? below : below + 1;
      EXPECT_EQ(Color32(Color(0, channel, 0)).g, nearest) << channel;
    }
  }
}

TEST(Color, HsvLeadsBackToTheColour) {
  EXPECT_THAT(Color::FromHsv(1 / 3.0f, 1, 1), Near(Color::Green()));
  // Hue wraps, so -0.5 is the same as 0.5, cyan.
  EXPECT_THAT(Color::FromHsv(-0.5f, 0.5f, 0.8f), Near(Color(0.4f, 0.8f, 0.8f)));
  // Black has no largest channel to divide by, so its saturation must come out as 0.
  EXPECT_EQ(Color::Black().ToHsv().s, 0);

  RandomGenerator random(3);
  for (int i = 0; i < 200; ++i) {
    const Color color{random.Value(), random.Value(), random.Value()};
    const auto [h, s, v] = color.ToHsv();
    EXPECT_THAT(Color::FromHsv(h, s, v), Near(color));
  }
}

}  // namespace
