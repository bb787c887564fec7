/*
 * Feeds Picture literal SVG text and checks the size and borders it reads, the input it rejects
 * with FormatError, and the pixels it rasterises.
 */
#include "platform/ui/picture.h"

#include <gmock/gmock.h>

#include "platform/core/error.h"

namespace platform {
namespace {

using testing::ElementsAre;

// Four bytes a pixel, red first, with rows running from the top; x and y must lie inside the
// texture.
std::vector<int> PixelAt(const Texture& texture, int x, int y) {
  const auto pixel = texture.Pixels().subspan(4 * (y * texture.Width() + x), 4);
  return {pixel.begin(), pixel.end()};
}

// `stroke-width` must not pass for `width`. An explicit size wins over the viewBox, whose last two
// numbers serve otherwise, and a single border number stands for all four sides.
TEST(Picture, ReadsSizeAndBordersFromTheRootElement) {
  const struct {
    const char* attributes;
    float width, height;
    Borders borders;
  } cases[] = {
      {R"(stroke-width="3" width="40px" height='20')", 40, 20, {}},
      {R"(viewBox="5,5 30 60" data-border="8")", 30, 60, {8, 8, 8, 8}},
      {R"(width="40" height="20" viewBox="0 0 4 2" data-border="1 2 3 4")", 40, 20, {1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attributes);
    const Picture picture(std::string("<svg ") + c.attributes + R"(><rect width="9" height="9"/></svg>)");
    EXPECT_EQ(picture.Width(), c.width);
    EXPECT_EQ(picture.Height(), c.height);
    EXPECT_EQ(picture.GetBorders(), c.borders);
  }
}

TEST(Picture, RefusesWhatItCannotMeasure) {
  // Two borders of 5 do not fit into a side of 9, and two border numbers are neither one nor four.
  for (const char* bytes :
       {"", "hello", "<svg", "<svg/>", "\x89PNG", R"(<svg width="0" height="5">)",
        R"(<svg width="9" height="9" data-border="5">)", R"(<svg width="9" height="9" data-border="1 2">)"}) {
    EXPECT_THROW(Picture{bytes}, FormatError) << bytes;
  }
}

TEST(Picture, AnSvgFillsExactlyTheSizeAskedForWithPremultipliedPixels) {
  const Picture picture(R"(<svg width="10" height="10"><rect width="10" height="5" fill="#ff0000"/>
      <rect y="5" width="10" height="5" fill="#0000ff" opacity="0.5"/></svg>)");
  const TexturePtr texture = picture.Rasterise(37, 8);
  ASSERT_EQ(texture->Width(), 37);
  ASSERT_EQ(texture->Height(), 8);
  // Red ends at row 8 / 2 = 4, so row 3 is its last. Half-opaque blue is stored multiplied by its
  // alpha, about 128 in both bytes.
  EXPECT_THAT(PixelAt(*texture, 36, 3), ElementsAre(255, 0, 0, 255));
  const auto half = testing::AllOf(testing::Ge(125), testing::Le(129));
  EXPECT_THAT(PixelAt(*texture, 0, 4), ElementsAre(0, 0, half, half));
}

// A backdrop that is opaque to its last pixel spares the renderer the whole scene beneath it.
TEST(Picture, AnOpaqueSvgStaysOpaqueAtAnySize) {
  const Picture picture(
      R"(<svg width="108" height="192" viewBox="0 0 108 192"><rect width="108" height="192"/></svg>)");
  // None of these sizes keeps the picture's proportions; a rectangle drawn slightly short would
  // leave the edge pixels partly transparent.
  for (int width = 401; width < 412; ++width)
    EXPECT_TRUE(picture.Rasterise(width, width / 3)->IsOpaque()) << width;
}

}  // namespace
}  // namespace platform
