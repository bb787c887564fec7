#include "platform/ui/raster_cache.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/core/file.h"
#include "tests/support/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

Picture Filled(const char* color) {
  return Picture(std::string(R"(<svg width="10" height="10"><rect width="10" height="10" fill=")") + color +
                 R"(" opacity="0.5"/></svg>)");
}

std::vector<std::uint8_t> PixelsOf(const TexturePtr& texture) {
  return {texture->Pixels().begin(), texture->Pixels().end()};
}

class RasterCacheTest : public testing::Test {
 protected:
  // The key is given, so that a picture which is not what the cache holds under it shows whether the cache
  // was read.
  TexturePtr Rasterise(const Picture& picture, int width = 7, int height = 5,
                       std::uintmax_t keptBytes = RasterCache::kKeptBytes) {
    return RasterCache::Rasterise(folder_, "key", picture, width, height, keptBytes);
  }
  fs::path File(int width = 7, int height = 5) const {
    return fs::path(folder_) / ("key-" + std::to_string(width) + "x" + std::to_string(height));
  }

  const Picture red = Filled("#ff0000"), blue = Filled("#0000ff");

 private:
  test::TempFolder temp_;
  std::string folder_ = (temp_.Path() / "rasters").string();
};

TEST_F(RasterCacheTest, GivesWhatItKeptForTheKeyAndSizeAndRasterisesOtherSizes) {
  const auto redPixels = PixelsOf(red.Rasterise(7, 5));
  EXPECT_EQ(PixelsOf(Rasterise(red)), redPixels);
  const TexturePtr kept = Rasterise(blue);
  EXPECT_EQ(kept->Width(), 7);
  EXPECT_EQ(PixelsOf(kept), redPixels);
  EXPECT_FALSE(kept->IsOpaque());
  EXPECT_EQ(PixelsOf(Rasterise(blue, 6, 5)), PixelsOf(blue.Rasterise(6, 5)));
  EXPECT_EQ(std::distance(fs::directory_iterator(File().parent_path()), fs::directory_iterator()), 2)
      << "and nothing else";
  EXPECT_EQ(RasterCache::KeyOf(red), RasterCache::KeyOf(Filled("#ff0000")));
  EXPECT_NE(RasterCache::KeyOf(red), RasterCache::KeyOf(blue));
}

TEST_F(RasterCacheTest, ADamagedFileIsIgnoredAndMadeAgain) {
  const auto bluePixels = PixelsOf(blue.Rasterise(7, 5));
  const std::function<void(std::string&)> damages[] = {
      [](std::string& bytes) { bytes.resize(bytes.size() - 1); },
      [](std::string& bytes) { bytes.resize(10); },
      [](std::string& bytes) { bytes += '\0'; },
      [](std::string& bytes) { bytes[bytes.size() - 3] ^= 1; },
      [](std::string& bytes) { bytes[0] = 'X'; },
      [](std::string& bytes) { bytes[8] = 0; },  // the width
      [](std::string& bytes) { bytes.clear(); },
  };
  for (std::size_t i = 0; i < std::size(damages); ++i) {
    SCOPED_TRACE(i);
    Rasterise(red);
    std::string bytes = ReadFile(File().string()).value();
    damages[i](bytes);
    WriteFile(File().string(), bytes);
    EXPECT_EQ(PixelsOf(Rasterise(blue)), bluePixels);
    EXPECT_EQ(PixelsOf(Rasterise(red)), bluePixels) << "remade";
    fs::remove(File());
  }
}

TEST_F(RasterCacheTest, KeepsTheMostRecentlyUsedWithinItsBytes) {
  const std::uintmax_t fileBytes = (Rasterise(red), fs::file_size(File()));
  Rasterise(red, 6, 5);
  Rasterise(red);  // now the more recent of the two
  Rasterise(red, 5, 5, 2 * fileBytes);
  EXPECT_TRUE(fs::exists(File()));
  EXPECT_FALSE(fs::exists(File(6, 5)));
  EXPECT_TRUE(fs::exists(File(5, 5)));
}

TEST_F(RasterCacheTest, WithoutAFolderOnlyRasterises) {
  EXPECT_EQ(PixelsOf(RasterCache::Rasterise("", "key", red, 7, 5)), PixelsOf(red.Rasterise(7, 5)));
}

}  // namespace
}  // namespace platform
