// The shipped game in its real window, from the loading scene to level 2 and through a restart.
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>

#include "game/automation/player.h"
#include "game/gameplay/constant.h"
#include "game/gameplay/data.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level.h"
#include "game/register.h"
#include "game/screens/tutorial_controller.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_database.h"
#include "tests/app/running_game.h"

namespace test {
namespace {

using namespace platform;

constexpr Vector2Int kMainButton{270, 768};
constexpr Vector2Int kGift{57, 50}, kSettings{482, 50};
constexpr Color32 kTeal{0x12, 0x85, 0x7b};
constexpr Color32 kPaper{0xff, 0xfa, 0xf0};

// Screens are told apart by a few flat spots of their art.
bool HasMainButton(const Screenshot& shot) {
  return shot.width > 0 && Resembles(shot.At(135, 762), kTeal, 14);
}
bool IsLoading(const Screenshot& shot) { return shot.width > 0 && Resembles(shot.At(270, 650), kPaper, 4); }
bool IsHome(const Screenshot& shot) { return HasMainButton(shot) && shot.At(5, 480).r > 200; }
bool IsWin(const Screenshot& shot) { return HasMainButton(shot) && shot.At(5, 480).r < 150; }
bool IsInGame(const Screenshot& shot) {
  return shot.width > 0 && !HasMainButton(shot) && Resembles(shot.At(482, 812), kPaper, 12);
}

// The dark pixels of the coin counter's number.
int CoinInk(const Screenshot& shot) {
  int ink = 0;
  for (int y = 30; y < 75; ++y) {
    for (int x = 235; x < 355; ++x) ink += shot.At(x, y).r < 140;
  }
  return ink;
}

class PlayThroughTest : public RunningGameTest {
 protected:
  // A windowless run tells where the tutorial's drag is on the screen, and what level 1 pays.
  void SetUp() override {
    game::RegisterGame();
    WorldOptions options;
    options.firstScene = "LoadingScene";
    const World world(options);
    game::Player player;
    ASSERT_TRUE(player.WaitUntil([] { return FindObjectOfType<game::GameManager>() != nullptr; }));
    game::GameManager::Instance()->StartGame();
    const auto toWindow = [&](Vector3 point) {
      const Vector2 screen = game::Player::ToScreen(point);
      return Vector2Int(RoundToInt(screen.x), options.height - RoundToInt(screen.y));
    };
    const Vector3 start = FindObjectOfType<game::TutorialController>()->startPosition->Position();
    pin = toWindow(start);
    hole = toWindow(start + Vector3(2, 0, 0));
    reward = FindObjectOfType<game::Level>()->levelReward;
  }

  bool Reported(const std::string& event) const {
    std::stringstream log;
    log << std::ifstream(dataFolder / "analytics.jsonl").rdbuf();
    return log.str().find(event) != std::string::npos;
  }

  void Kill() {
    game->Signal(SIGKILL);
    game->Wait();
    EXPECT_TRUE(Eventually([&] { return display.Window() == 0; }));
  }

  // The loading screen is brief, and a test that is kept waiting for the processor can miss it.
  bool LaunchAndSeeLoading() {
    for (int attempt = 0; attempt < 3; ++attempt) {
      Launch();
      bool loading = false;
      if (!Shows([&](const Screenshot& shot) { return (loading = IsLoading(shot)) || IsHome(shot); })) break;
      if (loading) return true;
      Kill();
    }
    return false;
  }

  // On a busy machine the steps of a drag can arrive in one frame, which sends the pin back. Then try again.
  bool SolveLevelOne() {
    return Eventually([&] {
      Press(pin);
      Sleep(0.3);
      DragTo(hole);
      Sleep(0.3);
      Release();
      return Eventually([&] { return Reported("level_completed"); }, 10);
    });
  }

  // From a new data folder to level 1's board.
  bool StartAfresh() {
    std::filesystem::remove_all(dataFolder);
    Launch();
    if (!Shows(IsHome)) return false;
    Click(kMainButton);
    return Shows(IsInGame);
  }

  // The reward owed after a win is paid at the next start, and not again at the one after.
  void ExpectTheRewardPaidOnceOverTwoStarts() {
    for (int start = 0; start < 2; ++start) {
      Launch();
      ASSERT_TRUE(Shows(IsHome));
      game->Signal(SIGTERM);
      EXPECT_EQ(game->Wait(), 0);
      EXPECT_EQ(Saved(), std::pair(2, reward)) << "start " << start;
      EXPECT_EQ(SavedInt(game::Constant::UnpaidLevelReward), 0) << "start " << start;
    }
  }

  // Read once the program has ended.
  int SavedInt(const char* key) const {
    const SettingsDatabase settings(dataFolder / "settings.db");
    const int* value = std::get_if<int>(settings.Find(key));
    return value ? *value : 0;
  }
  std::pair<int, int> Saved() const {
    return {SavedInt(game::Constant::IndexLevelCurrent), SavedInt(game::Constant::CurrencyTotal)};
  }

  Vector2Int pin;
  Vector2Int hole;
  int reward = 0;
};

TEST_F(PlayThroughTest, LevelOneIsWonWithTheMouseAndARestartKeepsTheProgress) {
  ASSERT_TRUE(LaunchAndSeeLoading()) << game->Output();
  ASSERT_TRUE(Shows(IsHome)) << game->Output();
  const int inkOfNoCoins = CoinInk(display.Grab());
  Click(kMainButton);
  ASSERT_TRUE(Shows(IsInGame));

  ASSERT_TRUE(SolveLevelOne());
  ASSERT_TRUE(Shows(IsWin));
  Click(kMainButton);
  ASSERT_TRUE(Shows(IsInGame));

  Kill();  // Nothing may depend on an orderly exit.
  Launch();
  ASSERT_TRUE(Shows(IsHome));
  EXPECT_GT(CoinInk(display.Grab()), inkOfNoCoins);
  game->Signal(SIGTERM);
  EXPECT_EQ(game->Wait(), 0);

  WorldOptions saved;
  saved.dataFolder = dataFolder;
  const World world(saved);
  EXPECT_EQ(game::Data::CurrentLevel(), 2);
  EXPECT_EQ(game::Data::CurrencyTotal(), reward);
}

TEST_F(PlayThroughTest, AnEndOnTheWinScreenIsPaidForAtTheNextStartOnce) {
  for (const int signal : {SIGTERM, SIGKILL}) {
    SCOPED_TRACE(signal);
    ASSERT_TRUE(StartAfresh()) << game->Output();
    ASSERT_TRUE(SolveLevelOne());
    ASSERT_TRUE(Shows(IsWin));
    game->Signal(signal);
    game->Wait();
    ASSERT_TRUE(Eventually([&] { return display.Window() == 0; }));
    EXPECT_EQ(Saved(), std::pair(2, 0));
    ExpectTheRewardPaidOnceOverTwoStarts();
  }
}

// The rope clears a quarter of a second after the release, and the win screen shows 1.5 s after that.
TEST_F(PlayThroughTest, AQuitJustAfterTheLastClearKeepsTheWinAndItsRewardIsPaidOnce) {
  constexpr int kCloseButton = 0;
  for (const int way : {SIGTERM, SIGHUP, kCloseButton}) {
    SCOPED_TRACE(way);
    ASSERT_TRUE(StartAfresh()) << game->Output();
    Press(pin);
    Sleep(0.3);
    DragTo(hole);
    Sleep(0.3);
    Release();
    Sleep(0.9);
    way == kCloseButton ? display.AskToClose() : game->Signal(way);
    EXPECT_EQ(game->Wait(), 0) << game->Errors();
    EXPECT_FALSE(Reported("level_completed"));  // The win screen never showed.
    EXPECT_EQ(Saved(), std::pair(2, 0));
    EXPECT_EQ(SavedInt(game::Constant::UnpaidLevelReward), reward);
    ExpectTheRewardPaidOnceOverTwoStarts();
  }
}

// The program draws only what changed, and here it checks each frame against the whole frame drawn afresh:
// on every screen, through every kind of animation, a resize and an expose.
TEST_F(PlayThroughTest, NoFrameThatLooksDifferentIsLeftUndrawn) {
  Launch({"--redraw", "checked"});
  ASSERT_TRUE(Shows(IsHome)) << game->Errors();
  const auto tap = [&](Vector2Int point, double wait = 1.5) {
    Click(point);
    Sleep(wait);
  };
  tap(kSettings);
  tap({430, 310}, 0.2);  // Music off and on again, which slides the switch.
  tap({430, 310});
  tap({476, 196});
  tap(kGift);
  tap({270, 762}, 3);  // Claim: coins fly to the counter.
  tap({490, 175});
  tap({57, 862});        // The version label opens the debug screen.
  tap({426, 488}, 0.5);  // Testing mode, which shows the testing aids,
  tap({166, 596}, 0.5);  // and the frame rate, whose number changes.
  tap({374, 596});
  tap({57, 762});  // The shop,
  tap({482, 256});
  tap({482, 762});  // and the test bench.
  tap({486, 198});
  ASSERT_TRUE(Shows(IsHome));
  tap(kMainButton);
  ASSERT_TRUE(Shows(IsInGame));
  tap(kSettings);
  tap({408, 592});  // Resume.
  ASSERT_TRUE(SolveLevelOne());
  ASSERT_TRUE(Shows(IsWin));
  Sleep(2);  // Confetti.
  tap(kMainButton, 4);
  ASSERT_TRUE(Shows(IsInGame));
  tap({143, 132}, 2);         // The testing aids' lose button,
  ASSERT_TRUE(Shows(IsWin));  // whose screen has the win screen's shade and main button,
  tap(kMainButton, 2);        // which plays the level again.
  ASSERT_TRUE(Shows(IsInGame));
  display.Xdotool({"windowsize", "{window}", "600", "800"});
  Sleep(1);
  display.Xdotool({"windowunmap", "--sync", "{window}", "windowmap", "--sync", "{window}"});
  Sleep(1);
  game->Signal(SIGTERM);
  ASSERT_EQ(game->Wait(), 0);

  EXPECT_THAT(game->Errors(), testing::Not(testing::HasSubstr("would not be drawn"))) << game->Errors();
  std::smatch counts;
  const std::string output = game->Output();
  ASSERT_TRUE(std::regex_search(
      output, counts,
      std::regex(
          R"(Checked (\d+) frames: (\d+) unchanged, (\d+) changed in part, (\d+) presented in part)")));
  EXPECT_GT(std::stoi(counts[2]), 0) << "frames left as they were";
  EXPECT_GT(std::stoi(counts[3]), 0) << "frames drawn in part";
  // Xvfb's GLX can show a box alone, so parts are drawn straight over the frame that the window kept.
  EXPECT_GT(std::stoi(counts[4]), 0) << "frames presented in part";
}

}  // namespace
}  // namespace test
