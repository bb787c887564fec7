/*
 * Runs the file and folder helpers against a small tree on disk and the path helpers against plain
 * strings. The fixture writes a.txt and sub/b.txt anew for each test, so a test may move or delete
 * them freely. Steps within a test build on each other, since later checks rely on what earlier
 * calls left behind.
 */
#include "framework/util/files.h"

#include <gmock/gmock.h>

#include <chrono>

#include "platform/core/error.h"
#include "platform/core/file.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace Vandrel {
namespace {

using namespace platform;
using testing::ElementsAre;

class Files : public testing::Test {
 protected:
  Files() {
    WriteFile(In("a.txt"), "a");
    WriteFile(In("sub/b.txt"), "b");
  }
  std::string In(const char* name) const { return folder_.Path() / name; }

 private:
  test::TempFolder folder_;
};

TEST_F(Files, FilesAndFoldersAreKeptApart) {
  C::CreateDirectory(In("x\\y/deep"));
  EXPECT_THAT(C::GetFiles(In("")), ElementsAre(In("a.txt")));
  // The one entry x/y, with neither x nor x/y/deep beside it, shows that the backslash made no
  // folder level of its own and that the listing does not descend.
  EXPECT_THAT(C::GetDirectories(In(""), false), ElementsAre("sub", "x/y"));
  EXPECT_THROW(C::GetFiles(In("missing")), IoError);

  // Deleting something of the wrong kind does nothing and does not throw.
  C::DeleteFile(In("sub"));
  C::DeleteDirectory(In("a.txt"));
  // The path holds a null character in its middle. Were it cut off there, a.txt would be deleted.
  C::DeleteFile(In("a.txt") + '\0' + ".bak");
  EXPECT_TRUE(C::DirectoryExists(In("sub")) && C::FileExists(In("a.txt")));
  // The folder still holds b.txt, so deletion has to work on folders that are not empty.
  C::DeleteDirectory(In("sub"));
  C::DeleteFile(In("a.txt"));
  EXPECT_FALSE(C::DirectoryExists(In("sub")) || C::FileExists(In("a.txt")));
}

TEST_F(Files, MovesAndCopiesNeverOverwrite) {
  C::CreateDirectory(In("empty"));
  EXPECT_THROW(C::MoveFile(In("a.txt"), In("sub/b.txt")), IoError);
  EXPECT_THROW(C::CopyFile(In("a.txt"), In("sub/b.txt")), IoError);
  // Even an empty folder at the target blocks the move.
  EXPECT_THROW(C::MoveDirectory(In("sub"), In("empty")), IoError);

  C::CopyFile(In("sub/b.txt"), In("sub/c.txt"));
  C::MoveFile(In("a.txt"), In("sub/a.txt"));
  C::MoveDirectory(In("sub"), In("moved"));
  EXPECT_THAT(C::GetFiles(In("moved"), false), ElementsAre("a.txt", "b.txt", "c.txt"));
  EXPECT_EQ(ReadFile(In("moved/c.txt")), "b");
  EXPECT_FALSE(C::FileExists(In("a.txt")));
}

TEST_F(Files, TheTimestampIsTheLastWriteOrTheEpoch) {
  const std::chrono::sys_days written = std::chrono::year(2020) / 5 / 17;
  std::filesystem::last_write_time(In("a.txt"),
                                   std::chrono::file_clock::from_sys(std::chrono::sys_seconds(written)));
  EXPECT_EQ(C::GetTimestamp(In("a.txt")).ToString(), "2020-05-17T00:00:00.0000000Z");
  // A missing file gives the epoch instead of an exception.
  EXPECT_EQ(C::GetTimestamp(In("missing")).ToString(), "1970-01-01T00:00:00.0000000Z");
}

TEST(Paths, AreTakenApartAndJoinedWithEitherSlash) {
  using Cases = std::initializer_list<std::pair<const char*, const char*>>;
  // One slash at the end is dropped before the cut at the last slash, so a/b/ gives a. That leaves
  // a/ without any slash, which is why it throws below.
  for (const auto& [path, folder] :
       Cases{{"a/b/c.txt", "a/b"}, {"a/b/", "a"}, {"x\\y", "x"}, {"/x", ""}, {"a/b\\c", "a"}})
    EXPECT_EQ(C::GetDirectoryPath(path), folder);
  // A dot counts only after the last slash, and a dot at the very end gives no extension.
  for (const auto& [path, extension] :
       Cases{{"a.tar.gz", ".gz"}, {"a.d\\b", ""}, {"a.", ""}, {".hidden", ".hidden"}})
    EXPECT_EQ(C::GetExtension(path), extension);
  EXPECT_EQ(C::CombinePathAndFilename("a", "b"), "a/b");
  EXPECT_EQ(C::CombinePathAndFilename("a\\", "b"), "a\\b");
  EXPECT_THROW(C::CombinePathAndFilename("", "b"), IndexError);

  test::LogCapture log;
  EXPECT_THROW(C::GetDirectoryPath("a/"), ArgumentOutOfRangeError);
  EXPECT_THAT(log.errors, ElementsAre("Path provided is not a directory path as it contains no slashes."));
}

}  // namespace
}  // namespace Vandrel
