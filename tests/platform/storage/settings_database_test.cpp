/*
 * Checks that settings survive killed processes, damaged files, planted links, read-only folders
 * and a full disk. Most tests write through one SettingsDatabase and read through another on the
 * same file, so that a value must have reached the disk to be found. Crashes are played out in a
 * child process that kills itself, which leaves no destructor a chance to finish the work. Where
 * saving fails, the values must still last in memory for the run, with a single warning caught by
 * the log.
 */
#include "platform/storage/settings_database.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <optional>

#include "platform/core/file.h"
#include "tests/support/log_capture.h"
#include "tests/support/read_only_folder.h"
#include "tests/support/temp_folder.h"

namespace platform {
namespace {

using Entry = SettingsDatabase::Entry;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointee;

class SettingsFile : public testing::Test {
 protected:
  test::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "settings.db";
  test::LogCapture log;
};

TEST_F(SettingsFile, WritesThatReturnedSurviveAKillAndKeepTheirKind) {
  // The smallest int is spelled as a subtraction because 2147483648 does not fit an int, which
  // would give the literal another type. 3.0f must not come back as an integer, nor "42" as a
  // number. The last text has its length given, 1 + 1 + 2 bytes, since it would otherwise end at
  // the zero byte.
  const std::pair<std::string, Entry> entries[] = {
      {"int", -2147483647 - 1},
      {"whole float", 3.0f},
      {"float", 0.1f},
      {"digits", "42"},
      {"", ""},
      {"'; DROP TABLE settings; --", std::string("a\0é", 4)},
  };
  const auto writeAndDie = [&] {
    SettingsDatabase database(file);
    database.Set("cleared", 1);
    database.Clear();
    for (const auto& [key, entry] : entries) {
      // Every key first holds a text, so the second Set must replace the kind along with the
      // value.
      database.Set(key, "replaced");
      database.Set(key, entry);
    }
    database.Set("erased", 1);
    database.Erase("erased");
    // No destructor runs after this signal, so whatever is found later was written by the calls
    // themselves.
    raise(SIGKILL);
  };
  EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

  const SettingsDatabase database(file);
  for (const auto& [key, entry] : entries) EXPECT_THAT(database.Find(key), Pointee(entry)) << key;
  EXPECT_EQ(database.Find("cleared"), nullptr);
  EXPECT_EQ(database.Find("erased"), nullptr);
  EXPECT_THAT(log.warnings, ElementsAre());
}

TEST_F(SettingsFile, ABatchReachesTheFileWholeOrNotAtAll) {
  const auto batchAndDie = [&](bool finish) {
    SettingsDatabase database(file);
    database.Set("level", 1);
    database.BeginBatch();
    database.Set("level", 2);
    database.BeginBatch();
    database.Set("owed", 5);
    // Ends only the inner batch. Nothing may reach the file until the outer one ends too, so
    // without finish the file keeps level 1 and has no "owed".
    database.EndBatch();
    if (finish) database.EndBatch();
    raise(SIGKILL);
  };
  // The unfinished batch goes first: both runs share the file, and a finished one would leave
  // "owed" behind for the other to find.
  for (const bool finish : {false, true}) {
    EXPECT_EXIT(batchAndDie(finish), testing::KilledBySignal(SIGKILL), "");
    const SettingsDatabase database(file);
    EXPECT_THAT(database.Find("level"), Pointee(Entry(finish ? 2 : 1))) << finish;
    EXPECT_EQ(database.Find("owed") != nullptr, finish);
  }
}

TEST_F(SettingsFile, EachDamagedFileIsKeptUnderANameOfItsOwn) {
  // The temporary closes the database at the end of the statement, so the bytes read next are
  // those of a complete file.
  SettingsDatabase(file).Set("level", 7);
  const std::string sound = *ReadFile(file);
  // No database at all, one cut in half, and one whose first 1024 bytes are intact while the rest
  // is overwritten.
  const std::string damaged[] = {"not a database", sound.substr(0, sound.size() / 2),
                                 sound.substr(0, 1024) + std::string(sound.size() - 1024, '\xff')};
  for (const std::string& bytes : damaged) {
    log.warnings.clear();
    WriteFile(file, bytes);
    EXPECT_EQ(SettingsDatabase(file).Find("level"), nullptr);
    SettingsDatabase(file).Set("level", 1);
    EXPECT_THAT(SettingsDatabase(file).Find("level"), Pointee(Entry(1)));
    // The file is opened three times per round, but only the first opening meets the damage, so
    // there is one warning.
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("set aside")));
  }
  // Comparing the contents shows that no later damaged file replaced an earlier one.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(ReadFile(file.string() + ".damaged-" + std::to_string(i + 1)), damaged[i]);
}

// SQLite makes these files beside the database. It opens none of them through a link: it removes the link or
// refuses the file, and then the run plays without saving.
TEST_F(SettingsFile, NoFileBesideTheDatabaseIsWrittenThroughALink) {
  namespace fs = std::filesystem;
  const fs::path target = folder.Path() / "target";
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const fs::path beside = file.string() + suffix;
    for (const bool whileOpen : {false, true}) {
      for (const bool dangling : {false, true}) {
        const std::string what =
            std::string(suffix) + (whileOpen ? " while open" : " before") + (dangling ? ", dangling" : "");
        fs::remove(target);
        // With a dangling link the target doesn't exist, so writing through the link would create
        // it. Otherwise such a write would change "precious".
        if (!dangling) WriteFile(target, "precious");
        {
          std::optional<SettingsDatabase> database;
          if (whileOpen) database.emplace(file);
          // A link can't be created under a name that is taken, and an open database may already
          // have made this file.
          fs::remove(beside);
          fs::create_symlink(target, beside);
          if (!whileOpen) database.emplace(file);
          for (int i = 0; i < 100; ++i) database->Set("level", i);
          database->Sync();
        }
        EXPECT_EQ(ReadFile(target), dangling ? std::nullopt : std::optional<std::string>("precious")) << what;
        // symlink_status doesn't follow links, so this also fails if the database itself has
        // become one.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << what;
        fs::remove(beside);
      }
    }
  }
}

// The warning names the file, and the cause names it again, each on the one line however they are named.
TEST_F(SettingsFile, AFolderThatCannotBeMadeWarnsOnceAndValuesLastForTheRun) {
  // A plain file stands where a folder is needed, so the folder can't be made.
  WriteFile(folder.Path() / "tak\nen\x1B[31m", "");
  SettingsDatabase database(folder.Path() / "tak\nen\x1B[31m" / "settings.db");
  database.Set("coins", 5);
  database.Sync();
  EXPECT_THAT(database.Find("coins"), Pointee(Entry(5)));
  // In a raw string the backslashes are ordinary characters, so this is the escaped form that the
  // warning must show.
  const std::string shown = (folder.Path() / R"(tak\nen\x1B[31m)").string();
  EXPECT_THAT(log.warnings,
              ElementsAre(testing::AllOf(
                  HasSubstr("Playing without saving: " + shown + "/settings.db cannot be written ("),
                  HasSubstr("[" + shown), testing::Not(HasSubstr("\n")), testing::Not(HasSubstr("\x1B")))));
}

TEST_F(SettingsFile, AFolderThatCannotBeWrittenIsReadAndWarnedOfOnce) {
  // Closed, the file holds all; killed, the last write is in the log beside it.
  for (const bool killed : {false, true}) {
    const auto write = [&] {
      SettingsDatabase database(file);
      database.Set("level", killed ? 2 : 1);
      if (killed) raise(SIGKILL);
    };
    if (killed) {
      EXPECT_EXIT(write(), testing::KilledBySignal(SIGKILL), "");
    } else {
      write();
    }
    // Makes sure that the two cases differ: only the killed writer leaves its log beside the file.
    ASSERT_EQ(std::filesystem::exists(file.string() + "-wal"), killed);
    log.warnings.clear();
    {
      const test::ReadOnlyFolder readOnly(folder.Path());
      if (!readOnly.Holds()) GTEST_SKIP() << "No folder can be made read-only here";
      SettingsDatabase database(file);
      EXPECT_THAT(database.Find("level"), Pointee(Entry(killed ? 2 : 1))) << killed;
      database.Set("level", 3);
      database.Sync();
      EXPECT_THAT(database.Find("level"), Pointee(Entry(3)));
    }
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("without saving"))) << killed;
    // The folder can be written again here, and the old value shows that the 3 lived only in
    // memory.
    EXPECT_THAT(SettingsDatabase(file).Find("level"), Pointee(Entry(killed ? 2 : 1))) << killed;
  }
}

TEST_F(SettingsFile, WhatAFullDiskRefusedIsSavedOnceThereIsRoom) {
  SettingsDatabase database(file);
  rlimit roomy;
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Only the soft limit drops to 0. The hard one stays, since a process without privileges could
  // not raise it again afterwards.
  const rlimit full = {0, roomy.rlim_max};
  // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error instead.
  const auto handler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  database.Set("coins", 5);
  database.Set("coins", 6);
  setrlimit(RLIMIT_FSIZE, &roomy);
  signal(SIGXFSZ, handler);
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("without saving")));

  // Setting another key is enough to save what was owed, and of the two refused values the later
  // one, 6, counts.
  database.Set("level", 2);
  EXPECT_THAT(SettingsDatabase(file).Find("coins"), Pointee(Entry(6)));
}

}  // namespace
}  // namespace platform
