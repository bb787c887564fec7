#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "tests/game/endurance/endurance_test.h"

using namespace platform;

namespace test {
namespace {

using testing::Contains;
using testing::HasSubstr;

// No file of this process can be written to until the end of the scope.
class FullDisk {
 public:
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &roomy_);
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

  void ExpectOnlyAWarning() {
    EXPECT_THAT(TakeLog(LogLevel::Warning), Contains(HasSubstr("without saving")).Times(1));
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

}  // namespace
}  // namespace test
