// The real program, killed in play, played for long and played on a small disk. The testing aids hurry it
// from one save to the next.
#include <sys/mount.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "game/gameplay/constant.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/math/random.h"
#include "platform/storage/settings_database.h"
#include "tests/app/running_game.h"
#include "tests/support/log_capture.h"
#include "tests/support/run_length.h"

namespace test {
namespace {

using namespace platform;
namespace Keys = game::Constant;

constexpr Vector2Int kMainButton{270, 768};  // Play on the home screen, and Continue after a win.
constexpr Vector2Int kWinAid{58, 135};
constexpr Vector2Int kSkipAid{398, 845};

struct Progress {
  int level = 0;
  int coins = 0;
};

class EnduranceTest : public RunningGameTest {
 protected:
  void SetUp() override { MakeDataFolder(); }

  // An interstitial would stop a player who does not look.
  void MakeDataFolder() {
    std::filesystem::create_directories(dataFolder);
    WriteFile(dataFolder / "services.json", R"({"remoteConfigAddress": "values.json"})");
    WriteFile(dataFolder / "values.json", R"({"ad_start_level": 1000000})");
  }

  void SaveAsTester(Progress progress) {
    SettingsDatabase settings(dataFolder / "settings.db");
    settings.Set(Keys::IsTesting, 1);
    settings.Set(Keys::IndexLevelCurrent, progress.level);
    settings.Set(Keys::CurrencyTotal, progress.coins);
  }

  // Read from a copy, so that only the game itself ever recovers its files. While the game runs this may lag.
  Progress Saved() const {
    const TempFolder copy;
    for (const char* name : {"settings.db", "settings.db-wal"}) {
      if (const auto bytes = ReadFile(dataFolder / name)) WriteFile(copy.Path() / name, *bytes);
    }
    const LogCapture quiet;
    const SettingsDatabase settings(copy.Path() / "settings.db");
    const auto read = [&](const char* key) {
      const int* value = std::get_if<int>(settings.Find(key));
      return value ? *value : 0;
    };
    return {read(Keys::IndexLevelCurrent), read(Keys::CurrencyTotal)};
  }

  // Blind: it wins and collects, whichever screen is up, and pulls at the board in between.
  void PlayABit() {
    Click(kMainButton);
    const Vector2Int hole(270 + 86 * dice.Range(-2, 3), 465 + 86 * dice.Range(-2, 3));
    Press(hole);
    DragTo({hole.x, hole.y + 60});
    Release();
    Click(kWinAid);
  }

  // Plays until the files show what is wanted.
  bool PlayUntil(const std::function<bool(Progress)>& wanted) {
    return Eventually(
        [&] {
          if (display.Window() != 0) PlayABit();
          return wanted(Saved());
        },
        kPatience);
  }

  bool Complains() {
    return game && testing::Value(game->Errors(), testing::ContainsRegex("without saving"));
  }

  void ExpectNoComplaint() {
    EXPECT_THAT(game->Errors(), testing::Not(testing::ContainsRegex("error|damaged|without saving")));
  }

  static constexpr double kPatience = 300;
  RandomGenerator dice{static_cast<std::uint64_t>(RunLength("KILL_SEED", 1))};
};

TEST_F(EnduranceTest, EveryRestartAfterAKillFindsWhatHadBeenSaved) {
  // Far enough on that a game which began anew could not catch up.
  Progress kept{30, 5000};
  SaveAsTester(kept);
  const int kills = RunLength("KILLS", 3);
  for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
    SCOPED_TRACE(Format("KILL_SEED={0}, kill {1}", RunLength("KILL_SEED", 1), kill));
    Launch();
    switch (kill % 3) {
      case 0:  // Between a win and the next, coins in flight included.
        ASSERT_TRUE(PlayUntil([&](Progress now) { return now.coins > kept.coins; })) << game->Errors();
        break;
      case 1:  // Anywhere from the start on, as the last kill's files are being recovered.
        Sleep(dice.Range(0.0f, 1.0f));
        break;
      default:  // Around the write that a click brings.
        ASSERT_TRUE(PlayUntil([&](Progress now) {
          if (display.Window() != 0) Click(kSkipAid);
          return now.level > kept.level;
        })) << game->Errors();
    }
    const Progress seen = Saved();
    if (kill % 3 == 2) Click(kSkipAid);
    Sleep(dice.Range(0.0f, kill % 3 == 2 ? 0.03f : 1.0f));
    game->Signal(SIGKILL);
    ASSERT_EQ(game->Wait(), -SIGKILL) << game->Errors();
    ASSERT_TRUE(Eventually([&] { return display.Window() == 0; }));

    const Progress found = Saved();
    EXPECT_GE(found.level, std::max(kept.level, seen.level));
    EXPECT_GE(found.coins, std::max(kept.coins, seen.coins));
    ExpectNoComplaint();
    kept = found;
  }
  std::printf("After %d kills: level %d, %d coins\n", kills, kept.level, kept.coins);
}

TEST_F(EnduranceTest, TheProcessStaysUnder250Megabytes) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "A sanitizer's own memory would be counted.";
#endif
  constexpr int kLevelsPerWin = 10;  // The others are skipped, as a win takes seconds.
  const int last = RunLength("LONG_PLAY_LEVELS", 10);
  environment.push_back("LIBGL_ALWAYS_SOFTWARE=1");
  SaveAsTester({1, 0});
  Launch();
  for (Progress at = Saved(); at.level <= last; at = Saved()) {
    ASSERT_TRUE(PlayUntil([&](Progress now) { return now.coins > at.coins; })) << game->Errors();
    ASSERT_TRUE(Eventually(
        [&] {
          Click(kMainButton);  // In case the last bit of play won another level.
          Click(kSkipAid);
          return Saved().level >= at.level + kLevelsPerWin;
        },
        kPatience));
    std::printf("At level %d: a peak of %ld KB\n", Saved().level, game->PeakKilobytes());
  }
  EXPECT_LT(game->PeakKilobytes() * 1024, 250'000'000);
  ExpectNoComplaint();
}

// On a disk of its own that is nearly full, what the game keeps to go faster leaves the room that saving
// needs.
TEST_F(EnduranceTest, ASmallDiskKeepsAWonAndContinuedLevelOverARestart) {
  for (const char* size : {"size=1m", "size=3m"}) {
    SCOPED_TRACE(size);
    const TempFolder disk;
    if (mount("tmpfs", disk.Path().c_str(), "tmpfs", 0, size) != 0) {
      GTEST_SKIP() << "A disk can't be mounted here: " << std::strerror(errno);
    }
    const struct Unmount {
      const std::filesystem::path& path;
      ~Unmount() { umount2(path.c_str(), MNT_DETACH); }
    } unmount{disk.Path()};
    dataFolder = disk.Path() / "data";
    MakeDataFolder();
    const Progress before{30, 5000};
    SaveAsTester(before);

    Launch();
    ASSERT_TRUE(PlayUntil([&](Progress now) {
      return Complains() || (now.level > before.level && now.coins > before.coins);
    })) << game->Errors();
    const Progress won = Saved();
    game->Signal(SIGTERM);
    ASSERT_EQ(game->Wait(), 0) << game->Errors();
    ExpectNoComplaint();

    Launch();
    ASSERT_TRUE(Eventually([&] { return display.Window() != 0; }));
    Sleep(5);  // Past the loading bar, to the home screen's art.
    game->Signal(SIGTERM);
    ASSERT_EQ(game->Wait(), 0) << game->Errors();
    ExpectNoComplaint();
    const Progress found = Saved();
    EXPECT_GE(found.level, won.level);
    EXPECT_GE(found.coins, won.coins);
    EXPECT_GT(found.level, before.level);
  }
}

}  // namespace
}  // namespace test
