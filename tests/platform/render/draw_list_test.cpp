/*
 * Checks how a draw list gathers quads into batches, when it drops what an opaque quad covers, and
 * how a texture takes partial writes and reports the rows they touched. A list is reset to a
 * window size first, and a clip then applies to the quads added after it, so the order of calls
 * decides the result.
 */
#include "platform/render/draw_list.h"

#include <gmock/gmock.h>

#include "platform/core/error.h"

namespace platform {
namespace {

using testing::ElementsAre;

// The corners run from the lower left by way of the top to the lower right. The texture's v is 0
// at the top edge, while y grows upwards.
std::array<DrawVertex, 4> Quad(float left, float bottom, float right, float top, PackedColor tint = {}) {
  return {{{left, bottom, 0, 1, tint},
           {left, top, 0, 0, tint},
           {right, top, 1, 0, tint},
           {right, bottom, 1, 1, tint}}};
}

TEST(DrawListTest, BatchesBreakOnlyWhereTheTextureOrTheClipChanges) {
  const auto atlas = std::make_shared<Texture>(2, 2);
  DrawList list;
  list.Reset(100, 100);
  list.AddQuad(atlas, Quad(0, 0, 1, 1));
  list.AddQuad(atlas, Quad(1, 1, 2, 2));
  list.AddQuad(nullptr, Quad(0, 0, 1, 1));
  list.SetClip(PixelBox{0, 0, 5, 5});
  list.AddQuad(nullptr, Quad(0, 0, 1, 1));

  std::vector<int> counts;
  for (const auto& batch : list.Batches()) counts.push_back(batch.indexCount);
  // A quad takes six indices. The first two share a texture and a clip and so make one batch of
  // 12; the third changes the texture and the fourth the clip.
  EXPECT_THAT(counts, ElementsAre(12, 6, 6));
  // Indices count through the whole list: three quads of four vertices come before, so the last
  // one starts at vertex 12.
  EXPECT_EQ(list.Indices()[list.Batches()[2].firstIndex], 12u);

  // The quad has the vertices 0 to 3, so 4 is the first index out of range.
  const std::uint16_t beyond[] = {0, 1, 4};
  EXPECT_THROW(list.AddTriangles(nullptr, Quad(0, 0, 1, 1), beyond), IndexError);
}

TEST(DrawListTest, OnlyAnOpaqueQuadOverTheWholeWindowHidesWhatIsBeneath) {
  const auto pixel = [](std::uint8_t alpha) {
    return std::make_shared<Texture>(1, 1, PixelFormat::Rgba, std::vector<std::uint8_t>{9, 9, 9, alpha});
  };
  const struct {
    const char* name;
    TexturePtr texture;
    std::array<DrawVertex, 4> quad;
    std::optional<PixelBox> clip;
    bool hides;
  } cases[] = {
      {"exact", nullptr, Quad(0, 0, 100, 200), {}, true},
      {"larger, textured", pixel(255), Quad(-5, -5, 120, 220), {}, true},
      {"a pixel short", nullptr, Quad(0, 0, 99, 200), {}, false},
      {"beside the window", nullptr, Quad(100, 0, 200, 200), {}, false},
      {"fading", nullptr, Quad(0, 0, 100, 200, Premultiply(1, 1, 1, 0.99f)), {}, false},
      {"see-through texture", pixel(254), Quad(0, 0, 100, 200), {}, false},
      {"clipped", nullptr, Quad(0, 0, 100, 200), PixelBox{0, 0, 50, 50}, false},
  };
  for (const auto& each : cases) {
    DrawList list;
    list.Reset(100, 200);
    list.AddQuad(nullptr, Quad(0, 0, 1, 1));
    list.SetClip(each.clip);
    list.AddQuad(each.texture, each.quad);
    EXPECT_EQ(list.HidesScene(), each.hides) << each.name;
    // The small quad below is dropped along with its four vertices if the new one hides it;
    // otherwise both remain.
    EXPECT_EQ(list.Vertices().size(), each.hides ? 4u : 8u) << each.name;
  }
}

TEST(TextureTest, WritesLandInPlaceAndAreReportedOnce) {
  Texture texture(3, 4, PixelFormat::Alpha);
  const std::uint8_t block[] = {1, 2, 99, 3, 4};
  // The source rows start 3 bytes apart but are 2 wide, so 99 is skipped. The rows {1, 2} and {3,
  // 4} land in the rows 2 and 3 of the texture, from column 1 on.
  texture.Write(1, 2, 2, 2, block, 3);
  texture.Write(0, 1, 1, 1, block);
  EXPECT_THAT(texture.Pixels(), ElementsAre(0, 0, 0, 1, 0, 0, 0, 1, 2, 0, 3, 4));
  // Both writes are joined into one range with its end left out, the rows 1 to 3. Taking it
  // empties it.
  EXPECT_THAT(texture.TakeChangedRows(), testing::FieldsAre(1, 4));
  EXPECT_THAT(texture.TakeChangedRows(), testing::FieldsAre(0, 0));

  EXPECT_THROW(texture.Write(2, 0, 2, 1, block), ArgumentError);
  // Six bytes would be read, but the block holds five.
  EXPECT_THROW(texture.Write(0, 0, 3, 2, block), ArgumentError);
}

}  // namespace
}  // namespace platform
