/*
 * Tests a disk cache of rasterised pictures against damaged files, foreign files, links and a full
 * disk. The fixture passes the same key with every picture, so red pixels returned for the blue
 * picture prove that the cache was read. KeptBytes yields the bytes of a genuine cache file for
 * tests that forge or plant one. RasterCache::DiskCalls, held per world, lets a test replace the
 * free-space query and the write, and EndWorldState in the destructor clears that for the next
 * test.
 */
#include "platform/ui/raster_cache.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <map>

#include "platform/core/file.h"
#include "platform/core/per_world.h"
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

// What each file in the folder holds and when it was last written.
std::map<std::string, std::pair<std::string, fs::file_time_type>> Contents(const fs::path& folder) {
  std::map<std::string, std::pair<std::string, fs::file_time_type>> contents;
  for (const auto& entry : fs::directory_iterator(folder)) {
    contents[entry.path().filename()] = {ReadFile(entry.path()).value(), entry.last_write_time()};
  }
  return contents;
}

class RasterCacheTest : public testing::Test {
 protected:
  ~RasterCacheTest() override { EndWorldState(); }

  // The key is given, so that a picture which is not what the cache holds under it shows whether the cache
  // was read.
  TexturePtr Rasterise(const Picture& picture, int width = 7, int height = 5,
                       std::uintmax_t keptBytes = RasterCache::kKeptBytes) {
    return RasterCache::Rasterise(folder_, "key", picture, width, height, keptBytes);
  }
  fs::path File(int width = 7, int height = 5) const {
    return fs::path(folder_) / ("key-" + std::to_string(width) + "x" + std::to_string(height));
  }

  // A folder of the player's beside the cache's.
  fs::path Theirs() const { return temp_.Path() / "theirs"; }
  // The bytes of a kept raster of `picture`.
  std::string KeptBytes(const Picture& picture, int width = 7, int height = 5) {
    // This goes through the cache, so a file already kept at this size would give its own bytes
    // instead of those of `picture`. The folder stays behind without the file.
    Rasterise(picture, width, height);
    std::string bytes = ReadFile(File(width, height)).value();
    fs::remove(File(width, height));
    return bytes;
  }
  std::size_t FilesKept() const {
    return std::distance(fs::directory_iterator(folder_), fs::directory_iterator());
  }

  // The pixel vectors are made from these two pictures, which therefore have to be declared first.
  const Picture red = Filled("#ff0000"), blue = Filled("#0000ff");
  const std::vector<std::uint8_t> redPixels = PixelsOf(red.Rasterise(7, 5)),
                                  bluePixels = PixelsOf(blue.Rasterise(7, 5));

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
  // The second damage cuts into the header of 24 bytes. The flipped bit in a pixel leaves the
  // length and the header right, so only a check of the contents can notice it.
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
    // The damaged file was made from red, so blue shows that it was ignored. Red then yields blue,
    // so the file had been written anew.
    EXPECT_EQ(PixelsOf(Rasterise(blue)), bluePixels);
    EXPECT_EQ(PixelsOf(Rasterise(red)), bluePixels) << "remade";
    fs::remove(File());
  }
}

TEST_F(RasterCacheTest, KeepsTheMostRecentlyUsedWithinItsBytes) {
  const std::uintmax_t fileBytes = (Rasterise(red), fs::file_size(File()));
  Rasterise(red, 6, 5);
  Rasterise(red);  // now the more recent of the two
  // The files take 24 + 4 * 35 = 164, 144 and 124 bytes, 432 together against a limit of 328.
  // Dropping the least recently used, 6 x 5, brings them to 288.
  Rasterise(red, 5, 5, 2 * fileBytes);
  EXPECT_TRUE(fs::exists(File()));
  EXPECT_FALSE(fs::exists(File(6, 5)));
  EXPECT_TRUE(fs::exists(File(5, 5)));
}

TEST_F(RasterCacheTest, AFileOfAnotherSizeIsNotUsedAndIsReplaced) {
  Rasterise(blue, 6, 5);
  // The name now says 7 x 5 while the header still says 6 x 5.
  fs::rename(File(6, 5), File());
  EXPECT_EQ(PixelsOf(Rasterise(blue)), bluePixels);
  EXPECT_EQ(PixelsOf(Rasterise(red)), bluePixels) << "kept at the size asked for";
}

TEST_F(RasterCacheTest, AFifoIsRefusedWithoutWaitingForAWriter) {
  fs::create_directories(File().parent_path());
  ASSERT_EQ(mkfifo(File().c_str(), 0600), 0);
  auto rasterised = std::async(std::launch::async, [&] { return Rasterise(red); });
  // Opening a FIFO for reading normally blocks until someone opens it for writing. Should that
  // happen, opening the other end here releases the thread, so that `get` returns and the test
  // fails instead of hanging.
  if (rasterised.wait_for(std::chrono::seconds(30)) == std::future_status::timeout) {
    ADD_FAILURE() << "waited for a writer";
    close(open(File().c_str(), O_WRONLY | O_NONBLOCK));
  }
  EXPECT_EQ(PixelsOf(rasterised.get()), redPixels);
  EXPECT_TRUE(fs::is_regular_file(File())) << "replaced";
}

TEST_F(RasterCacheTest, AHeaderAloneIsRefusedBeforeItsPixelsAreAllocated) {
  // The cache's header claiming 16384 by 16384, that is 1 GiB of pixels, with none after it.
  std::string header = KeptBytes(red).substr(0, 24);
  const std::uint32_t side = 16384;
  std::memcpy(header.data() + 8, &side, sizeof side);
  std::memcpy(header.data() + 12, &side, sizeof side);
  WriteFile(File(), header);
  const auto peakKiB = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
  };
  const long before = peakKiB();
  EXPECT_EQ(PixelsOf(Rasterise(blue)), bluePixels);
  // ru_maxrss is a high-water mark, in KiB on Linux, so the difference is what the call added to
  // the peak. The bound is 256 MiB, a quarter of what the header claims.
  EXPECT_LT(peakKiB() - before, 256 << 10) << "KiB more at the peak";
}

TEST_F(RasterCacheTest, CountsAndRemovesOnlyItsOwnFiles) {
  const std::uintmax_t fileBytes = KeptBytes(red).size();
  // Older than the cache's files: a big file, one with a name of the cache's form and the length that its
  // size makes, and a partial file that is not the cache's.
  WriteFile(File().parent_path() / "notes", std::string(3 * fileBytes, 'n'));
  WriteFile(File().parent_path() / "holiday-2x2", std::string(24 + 4 * 2 * 2, 'h'));
  WriteFile(File().parent_path() / "key-5x5.part1", "partial");
  const auto theirs = Contents(File().parent_path());
  // The two rasters take 164 + 144 = 308 of the 328 bytes allowed. Both survive only if the
  // foreign files are not counted, and being older those would be the first to go if they were.
  Rasterise(red, 7, 5, 2 * fileBytes);
  Rasterise(red, 6, 5, 2 * fileBytes);
  EXPECT_TRUE(fs::exists(File()));
  EXPECT_TRUE(fs::exists(File(6, 5)));
  for (const auto& [name, content] : theirs) {
    EXPECT_EQ(Contents(File().parent_path())[name], content) << name;
  }
}

TEST_F(RasterCacheTest, AFolderThatIsALinkIsLeftAlone) {
  // Planted under the very name the cache looks for, so that reading through the link would give
  // blue.
  WriteFile(Theirs() / File().filename(), KeptBytes(blue));
  WriteFile(Theirs() / "notes", "of the player's");
  fs::remove(File().parent_path());
  fs::create_directory_symlink(Theirs(), File().parent_path());
  const auto theirs = Contents(Theirs());
  EXPECT_EQ(PixelsOf(Rasterise(red)), redPixels);
  // A limit of one byte gives the cache every reason to delete, and behind the link lie the
  // player's files.
  Rasterise(red, 6, 5, 1);
  EXPECT_EQ(Contents(Theirs()), theirs);
}

TEST_F(RasterCacheTest, NeitherReadsNorWritesNorTouchesThroughALinkInTheFolder) {
  const std::string blueBytes = KeptBytes(blue);
  // First the link stands at the raster's own name, then at the name of the partial file, which
  // carries the process id.
  for (const std::string& suffix : {std::string(), ".part" + std::to_string(getpid())}) {
    SCOPED_TRACE(suffix);
    WriteFile(Theirs() / "picture", blueBytes);
    // Set back an hour so that a mere touch shows in the comparison.
    fs::last_write_time(Theirs() / "picture", fs::file_time_type::clock::now() - std::chrono::hours(1));
    const auto theirs = Contents(Theirs());
    fs::create_symlink(Theirs() / "picture", File().string() + suffix);
    EXPECT_EQ(PixelsOf(Rasterise(red)), redPixels);
    EXPECT_EQ(Contents(Theirs()), theirs);
    // `symlink_status` looks at the entry itself, where a plain query would follow a link and find
    // a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File()))) << "replaced";
    fs::remove(File());
  }
}

TEST_F(RasterCacheTest, WritesNothingThatWouldLeaveLessThanTheMarginFree) {
  const std::intmax_t fileBytes = KeptBytes(red).size(), margin = RasterCache::kLeftFree;
  // A file that leaves exactly `margin` free is kept; with one byte less it is not. The raster is
  // returned either way.
  const struct {
    std::intmax_t freeBytes;
    bool kept;
  } cases[] = {{margin + fileBytes, true}, {margin + fileBytes - 1, false}, {1 << 20, false}, {-1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.freeBytes);
    PerWorld<RasterCache::DiskCalls>().freeBytes = [&](int) { return c.freeBytes; };
    EXPECT_EQ(PixelsOf(Rasterise(red)), redPixels);
    EXPECT_EQ(FilesKept(), c.kept ? 1 : 0);
    fs::remove(File());
  }
}

TEST_F(RasterCacheTest, AFailedWriteLeavesNoFileAndIsTheLastUntilTheWorldEnds) {
  const RasterCache::DiskCalls real;
  // The first call writes only 4 bytes and succeeds, so the cache has to call again for the rest,
  // and that call reports a full disk. The 4 bytes already written must not stay behind.
  PerWorld<RasterCache::DiskCalls>().write = [&, calls = 0](int file, const void* bytes,
                                                            std::size_t count) mutable -> std::ptrdiff_t {
    if (++calls == 1) return real.write(file, bytes, std::min<std::size_t>(count, 4));
    errno = ENOSPC;
    return -1;
  };
  EXPECT_EQ(PixelsOf(Rasterise(red)), redPixels);
  EXPECT_EQ(FilesKept(), 0);
  PerWorld<RasterCache::DiskCalls>() = {};
  // The real calls are back, yet nothing is kept, since one failure stops writing until the world
  // ends.
  Rasterise(red, 6, 5);
  EXPECT_EQ(FilesKept(), 0);
  EndWorldState();
  Rasterise(red, 6, 5);
  EXPECT_EQ(FilesKept(), 1);
}

TEST_F(RasterCacheTest, WithoutAFolderOnlyRasterises) {
  EXPECT_EQ(PixelsOf(RasterCache::Rasterise("", "key", red, 7, 5)), PixelsOf(red.Rasterise(7, 5)));
}

}  // namespace
}  // namespace platform
