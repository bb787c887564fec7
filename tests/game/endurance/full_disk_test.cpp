/*
 * Wins levels while nothing can be saved, then checks that progress falls back to the last save
 * and that a later start logs no warning. FullDisk limits the size of files for its scope; the
 * last test uses a read-only folder instead. Each test notes its progress before the fault and
 * shuts the game down within it, so no late save can slip through.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "tests/game/endurance/endurance_test.h"
#include "tests/support/read_only_folder.h"

using namespace platform;

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// No file of this process can be written to until the end of the scope.
class FullDisk {
 public:
  // Writing past the limit raises SIGXFSZ, which by default ends the process. Once ignored, the
  // write fails with an error instead, so the signal is ignored before the limit drops and
  // restored after the limit is back.
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &roomy_);
    // The hard limit stays as it was, because an unprivileged process can't raise it again.
    const rlimit full = {0, roomy_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &roomy_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit roomy_;
};

class FullDiskTest : public EnduranceTest {
 protected:
  void WinALevel() {
    GoToBoard();
    Solve();
    GoToBoard();
  }

  static std::pair<int, int> Progress() { return {game::Data::CurrentLevel(), game::Data::CurrencyTotal()}; }

  // Needs the faulty session to be shut down and its scope over, since the launch in here must be
  // able to save.
  void ExpectOnlyAWarning() {
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("Playing without saving: ")));
    Launch();
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::IsEmpty());
  }
};

TEST_F(FullDiskTest, InPlayItCostsOnlyWhatIsWonMeanwhile) {
  WinALevel();
  const auto saved = Progress();
  {
    const FullDisk full;
    WinALevel();
    ShutDown();
  }
  ExpectOnlyAWarning();
  EXPECT_EQ(Progress(), saved);
}

TEST_F(FullDiskTest, AtTheStartTheGameStillGoesOnFromWhatWasSaved) {
  WinALevel();
  const auto saved = Progress();
  ShutDown();
  std::pair<int, int> found;
  {
    const FullDisk full;
    Launch();
    found = Progress();
    WinALevel();
    ShutDown();
  }
  EXPECT_EQ(found, saved);
  ExpectOnlyAWarning();
  EXPECT_EQ(Progress(), saved);
}

TEST_F(FullDiskTest, AReadOnlyFolderPlaysOnFromWhatWasSaved) {
  const auto fresh = Progress();
  for (const bool played : {false, true}) {
    if (played) WinALevel();
    const auto saved = played ? Progress() : fresh;
    ShutDown();
    if (!played) {
      for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path()))
        std::filesystem::remove_all(entry.path());
    }
    // Empties the log, so that what is matched below comes from the read-only session.
    TakeLog(LogLevel::Message);
    TakeLog(LogLevel::Warning);
    {
      const ReadOnlyFolder readOnly(dataFolder.Path());
      if (!readOnly.Holds()) GTEST_SKIP() << "No folder can be made read-only here";
      Launch();
      EXPECT_THAT(TakeLog(LogLevel::Message), Contains("Runtime has been initialized!")) << played;
      EXPECT_EQ(Progress(), saved) << played;
      WinALevel();
      ShutDown();
    }
    ExpectOnlyAWarning();
    EXPECT_EQ(Progress(), saved) << played;
  }
}

}  // namespace
}  // namespace test
