#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/file.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Until the end of the scope, this thread keeps to the modes of files and folders even as root.
class ModesBindRoot {
 public:
  ModesBindRoot() {
    syscall(SYS_capget, &header_, saved_);
    __user_cap_data_struct bound[2] = {saved_[0], saved_[1]};
    bound[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
    syscall(SYS_capset, &header_, bound);
  }
  ~ModesBindRoot() { syscall(SYS_capset, &header_, saved_); }
  ModesBindRoot(const ModesBindRoot&) = delete;
  ModesBindRoot& operator=(const ModesBindRoot&) = delete;

 private:
  __user_cap_header_struct header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2] = {};
};

class FolderLockTest : public testing::Test {
 protected:
  test::TempFolder root;
  const fs::path folder = root.Path() / "data";
  test::LogCapture log;
};

TEST_F(FolderLockTest, IsHeldOnceWhicheverPathLeadsToTheFolderAndCreatesNothingThere) {
  std::optional<FolderLock> first = FolderLock::Take(folder);
  ASSERT_TRUE(first);
  EXPECT_TRUE(fs::is_empty(folder));
  fs::create_directory_symlink(folder, root.Path() / "link");
  fs::create_directory(folder / "inner");
  for (const fs::path& path :
       {folder, root.Path() / "link", folder / "inner" / "..", root.Path() / "link/"}) {
    EXPECT_FALSE(FolderLock::Take(path)) << path;
  }
  first.reset();
  EXPECT_TRUE(FolderLock::Take(root.Path() / "link"));
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(FolderLockTest, ALockedFolderNeedNotBeWritableAndOneThatCantBeMadeIsUsedUnlocked) {
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  {
    const auto lock = FolderLock::Take(folder);
    ASSERT_TRUE(lock);
    EXPECT_FALSE(FolderLock::Take(folder));
  }
  fs::permissions(folder, fs::perms::owner_all);

  WriteFile(root.Path() / "file", "");
  for (const fs::path& path : {root.Path() / "file" / "data", fs::path()}) {
    const auto lock = FolderLock::Take(path);
    EXPECT_TRUE(lock) << path;
    EXPECT_TRUE(FolderLock::Take(path)) << path;
  }
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(FolderLockTest, AFolderThatCanBeWrittenButNotListedIsLockedThroughAFileOfItsOwn) {
  const ModesBindRoot modes;
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
  ASSERT_LT(open(folder.c_str(), O_RDONLY | O_DIRECTORY), 0);
  {
    const auto lock = FolderLock::Take(folder);
    ASSERT_TRUE(lock);
    EXPECT_FALSE(FolderLock::Take(folder));
    // Once there, its file serves a folder that can't be written either.
    fs::permissions(folder, fs::perms::owner_exec);
    EXPECT_FALSE(FolderLock::Take(folder));
  }
  EXPECT_TRUE(FolderLock::Take(folder));
  EXPECT_THAT(log.warnings, testing::IsEmpty());

  // Where not even that file can be made, nothing new can be, and the folder is used as it is, saying so and
  // naming it on one line, however it is named.
  const fs::path closed = root.Path() / "da\nta\x1B[31m";
  const std::string named = (root.Path() / R"(da\nta\x1B[31m)").string();
  fs::create_directory(closed);
  fs::permissions(closed, fs::perms::owner_exec);
  {
    const auto lock = FolderLock::Take(closed);
    EXPECT_TRUE(lock);
    EXPECT_TRUE(FolderLock::Take(closed));
  }
  const std::string warning =
      "The folder " + named +
      " is used without a lock (Permission denied), so another process could change it "
      "at the same time.";
  EXPECT_THAT(log.warnings, testing::ElementsAre(warning, warning));
  fs::permissions(folder, fs::perms::owner_all);
  fs::permissions(closed, fs::perms::owner_all);
}

TEST_F(FolderLockTest, IsNotKeptByAProgramStartedWhileItWasHeld) {
  std::optional<FolderLock> lock = FolderLock::Take(folder);
  ASSERT_TRUE(lock);
  // The pipe's end closes in the child as it becomes the program, so reading to its end waits for that: an
  // emulator may return from the spawn while the child is still a copy of this process.
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  pid_t child = 0;
  const char* command[] = {"sleep", "60", nullptr};
  ASSERT_EQ(posix_spawnp(&child, "sleep", nullptr, nullptr, const_cast<char**>(command), environ), 0);
  close(ends[1]);
  char byte;
  EXPECT_EQ(read(ends[0], &byte, 1), 0);
  close(ends[0]);
  lock.reset();
  EXPECT_TRUE(FolderLock::Take(folder));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

}  // namespace
}  // namespace platform
