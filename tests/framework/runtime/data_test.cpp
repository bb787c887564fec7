/*
 * Runs the save store against real files in the test's data folder, where profile N lives in
 * masterdata_N.data. ShutDown and Boot play a quit and the next launch, and Boot on a running
 * world quits it first. Besides ordinary saving and loading, the tests make single file calls
 * fail, damage files, and plant leftovers or links under the temporary name. What they look for is
 * that the store on disk stays whole and that other files are left alone.
 */
#include "framework/runtime/data.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "framework/register.h"
#include "framework/runtime/runtime.h"
#include "platform/core/file.h"
#include "platform/storage/replace_file.h"
#include "tests/support/world_test.h"

namespace Vandrel {
namespace {

using namespace platform;
namespace fs = std::filesystem;

class SaveStoreTest : public test::WorldTest {
 protected:
  SaveStoreTest() {
    RegisterFramework();
    options.runStartupHooks = true;
  }

  std::string File(const std::string& name = "masterdata_0.data") { return dataFolder.Path() / name; }

  // Makes the file call with that number fail, and has writes take a few bytes at a time.
  static void FailFileCall(int number) {
    // The counter is shared because the lambdas below are copied into separate function objects,
    // yet must count their calls together.
    const auto left = std::make_shared<int>(number);
    const auto fails = [left] {
      errno = EIO;
      // True for exactly one call: with number 2 the first two succeed, the third fails, and the
      // counter then goes negative.
      return (*left)-- == 0;
    };
    const FileCalls real;
    FileCalls& calls = PerWorld<FileCalls>();
    calls.open = [=](const char* path, int flags) { return fails() ? -1 : real.open(path, flags); };
    calls.write = [=](int file, const void* bytes, std::size_t count) {
      // Eight bytes at a time split one save into several writes, so a failure can also fall in
      // the middle of the file.
      return fails() ? -1 : real.write(file, bytes, std::min<std::size_t>(count, 8));
    };
    calls.sync = [=](int file) { return fails() ? -1 : real.sync(file); };
    // The real close comes first, so the descriptor is released even when a failure is reported.
    calls.close = [=](int file) { return real.close(file) != 0 || fails() ? -1 : 0; };
    calls.rename = [=](const char* from, const char* to) { return fails() ? -1 : real.rename(from, to); };
  }
};

TEST_F(SaveStoreTest, TheFileStartsEmptyAndIsWrittenWhenFocusIsLost) {
  EXPECT_EQ(ReadFile(File()), "");
  Application::SetPaused(true);
  EXPECT_EQ(ReadFile(File()), "");
  Application::SetFocused(false);
  EXPECT_EQ(ReadFile(File()), "\xA0");  // An empty map.
}

TEST_F(SaveStoreTest, ValuesOutliveAQuitWithOrWithoutFocus) {
  Data::Save("name", "Ada");
  // A value saved by a handler of the save event must still get into the file being written.
  Data::OnSaveEvent += [] { Data::Save("place", Vector3(1, 2, 3)); };
  Boot();
  EXPECT_EQ(Data::Load<std::string>("name"), "Ada");
  EXPECT_EQ(Data::Load<Vector3>("place"), Vector3(1, 2, 3));

  Application::SetFocused(false);
  // The loss of focus has already written the file, so the deletion lasts only if quitting writes
  // it again.
  Data::DeleteKey("name");
  Boot();
  EXPECT_FALSE(Data::HasKey("name"));
  EXPECT_TRUE(Data::HasKey("place"));
}

TEST_F(SaveStoreTest, KeysAreReplacedMissedAndDeleted) {
  Data::Save("coins", 1);
  Data::Save("coins", 2);
  EXPECT_THROW(Data::Save("coins", Ref<SceneObject>()), NotSupportedError);
  int coins = 0;
  EXPECT_TRUE(Data::TryLoad("coins", coins));
  EXPECT_EQ(coins, 2);

  Data::DeleteAll();
  EXPECT_FALSE(Data::TryLoad("coins", coins));
  // A failed TryLoad does not leave the earlier 2 in the variable but resets it to 0.
  EXPECT_EQ(coins, 0);
  EXPECT_THAT([] { Data::Load<int>("coins"); },
              testing::ThrowsMessage<Exception>(testing::StrEq("No data saved with key: coins")));
}

TEST_F(SaveStoreTest, ProfilesKeepTheirOwnValuesAlsoWhenOneCannotBeRead) {
  Data::Save("level", 5);
  Data::ChangeProfile(0);
  // Changing to the profile already in use writes nothing; moving on to profile 2 does save the
  // level.
  EXPECT_EQ(ReadFile(File()), "");
  Data::ChangeProfile(2);
  EXPECT_FALSE(Data::HasKey("level"));
  Data::ChangeProfile(0);
  EXPECT_EQ(Data::Load<int>("level"), 5);

  // A directory under the file's name makes reading fail. The change is then abandoned, and the
  // next save still belongs to profile 0.
  fs::create_directory(File("masterdata_3.data"));
  EXPECT_THROW(Data::ChangeProfile(3), IoError);
  fs::remove(File("masterdata_3.data"));
  Data::Save("level", 6);
  Boot();
  EXPECT_EQ(Data::Load<int>("level"), 6);
  EXPECT_FALSE(fs::exists(File("masterdata_3.data")));
}

TEST_F(SaveStoreTest, AFailureOfAnyFileCallLeavesTheOldOrTheNewStoreWhole) {
  std::vector<std::string> found;
  for (bool failed = true; failed;) {
    Data::Save("state", "the old one");
    Data::Save();
    Data::Save("state", "the new and longer one");
    // Each round fails the next call in turn, counted by the results so far, until a save gets
    // through without meeting the failure.
    FailFileCall(std::ssize(found));
    try {
      Data::Save();
      failed = false;
    } catch (const IoError&) {
    }
    // The real calls have to be back before loading, or a pending failure could strike there.
    PerWorld<FileCalls>() = {};
    Data::Load();
    found.push_back(Data::Load<std::string>("state"));
    for (const auto& entry : fs::directory_iterator(dataFolder.Path()))
      EXPECT_NE(entry.path().extension(), ".tmp");
  }
  // Open, five writes, sync, close and rename; then the folder's open, sync and close, and the clean run.
  std::vector<std::string> expected(9, "the old one");
  // From the tenth round on the rename is already done, so the new store is found although the
  // save still reports an error.
  expected.resize(13, "the new and longer one");
  EXPECT_EQ(found, expected);
}

TEST_F(SaveStoreTest, EveryDamagedFileIsSetAsideOnce) {
  // The same damage twice gives one copy set aside, so three damaged starts leave only damaged1
  // and damaged2.
  for (const char* damage : {"first", "first", "second"}) {
    ShutDown();
    WriteFile(File(), damage);
    Boot();
    EXPECT_TRUE(Data::IsInitialized());
  }
  Data::Save();
  EXPECT_EQ(ReadFile(File("masterdata_0.data.damaged1")), "first");
  EXPECT_EQ(ReadFile(File("masterdata_0.data.damaged2")), "second");
  EXPECT_EQ(ReadFile(File()), "\xA0");
}

TEST_F(SaveStoreTest, OpeningRemovesOnlyTheTemporaryFilesOfKilledSaves) {
  constexpr int ended = (1 << 22) + 1;  // Above any process number that Linux hands out.
  const auto temporary = [](const std::string& file, auto process) {
    return file + "." + std::to_string(process) + ".tmp";
  };
  // A file with this process's own number is a leftover too: no save is under way while the store
  // is being opened.
  const std::string left[] = {temporary("masterdata_0.data", ended),
                              temporary("masterdata_0.data", getpid())};
  // Each name departs from the pattern in one way: a live process, a leading zero, a sign, an
  // extra ending, no number, another profile, another file or another folder.
  const std::string kept[] = {
      temporary("masterdata_0.data", 1),  // Another copy of the game may be writing it.
      "masterdata_0.data.0" + std::to_string(ended) + ".tmp",
      "masterdata_0.data.-" + std::to_string(ended) + ".tmp",
      temporary("masterdata_0.data", ended) + ".old",
      "masterdata_0.data.tmp",
      temporary("masterdata_1.data", ended),
      temporary("other.data", ended),
      "older/" + temporary("masterdata_0.data", ended)};
  Data::Save("coins", 3);
  Data::Save();
  ShutDown();
  for (const std::string& name : left) WriteFile(File(name), "partial");
  for (const std::string& name : kept) WriteFile(File(name), "partial");
  Boot();

  for (const std::string& name : left) EXPECT_FALSE(fs::exists(File(name))) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(File(name))) << name;
  EXPECT_EQ(Data::Load<int>("coins"), 3);
}

TEST_F(SaveStoreTest, ALinkUnderTheTemporaryNameIsReplacedAndNotWrittenThrough) {
  const std::string temporary = File("masterdata_0.data." + std::to_string(getpid()) + ".tmp");
  const std::string target = File("target");
  // Planted while the game runs, to a file that is there; left by an earlier run of this number, dangling.
  for (const bool whileRunning : {true, false}) {
    if (whileRunning) {
      WriteFile(target, "precious");
    } else {
      ShutDown();
      fs::remove(target);
    }
    fs::create_symlink(target, temporary);
    if (!whileRunning) Boot();
    Data::Save("coins", whileRunning ? 1 : 2);
    Data::Save();

    // Writing through the link would have changed the first target, or created the missing one in
    // the second round.
    EXPECT_EQ(ReadFile(target), whileRunning ? std::optional<std::string>("precious") : std::nullopt);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File()))) << whileRunning;
    // symlink_status looks at the link itself; a plain exists would report a dangling link as
    // absent even if it were still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary))) << whileRunning;
    Boot();
    EXPECT_EQ(Data::Load<int>("coins"), whileRunning ? 1 : 2);
  }
}

TEST_F(SaveStoreTest, AnUnreadableFileLeavesItUninitialisedUntilInitSucceeds) {
  ShutDown();
  fs::remove(File());
  fs::create_directory(File());
  Boot();
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_FALSE(Data::IsInitialized());
  // Saving is refused while the existing file has not been read. Once the obstacle is gone, Init
  // can be called again without a restart.
  EXPECT_THROW(Data::Save(), InvalidOperationError);

  fs::remove(File());
  Data::Init();
  EXPECT_TRUE(Data::IsInitialized());
}

}  // namespace
}  // namespace Vandrel
