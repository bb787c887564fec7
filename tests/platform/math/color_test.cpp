#include "platform/math/color.h"

#include "platform/math/random.h"
#include "tests/support/math_matchers.h"

namespace {

using namespace platform;
using test::Near;

TEST(Color, ReadsAndWritesHex) {
  const std::pair<const char*, const char*> cases[] = {
      {"#f80", "FF8800FF"}, {"#F80a", "FF8800AA"}, {"12857A", "12857AFF"}, {"#01020304", "01020304"}};
  for (const auto& [text, written] : cases) EXPECT_EQ(ToHexRgba(ParseHexColor(text).value()), written);
  for (const char* bad :
       {"", "#", "#12", "#12345", "#1234567", "#1234567890", "#12345g", "#-12345", "0x1234"}) {
    EXPECT_FALSE(ParseHexColor(bad)) << bad;
  }
}

TEST(Color, BytesClampAndRound) { EXPECT_EQ(Color32(Color(-1, 2, 0.5f, NAN)), Color32(0, 255, 128, 0)); }

TEST(Color, HsvLeadsBackToTheColour) {
  EXPECT_THAT(Color::FromHsv(1 / 3.0f, 1, 1), Near(Color::Green()));
  EXPECT_THAT(Color::FromHsv(-0.5f, 0.5f, 0.8f), Near(Color(0.4f, 0.8f, 0.8f)));
  EXPECT_EQ(Color::Black().ToHsv().s, 0);

  RandomGenerator random(3);
  for (int i = 0; i < 200; ++i) {
    const Color color{random.Value(), random.Value(), random.Value()};
    const auto [h, s, v] = color.ToHsv();
    EXPECT_THAT(Color::FromHsv(h, s, v), Near(color));
  }
}

}  // namespace
