/*
 * Runs the program as a process of its own and judges it from outside: by its exit code, its
 * output, the pixels of its window, its processor time and the files in its data folder. Tests
 * that stop or hide a running game first wait for a drawn frame, so that it is past its start. A
 * refusal must exit with 1 and give a single line of error that names the cause.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <map>

#include "platform/core/file.h"
#include "platform/core/text.h"
#include "tests/app/running_game.h"

namespace test {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

// Greys fail, as their channels are equal; (18, 133, 123) passes, with green ahead of red by 115
// and blue by 105.
bool IsTeal(platform::Color32 c) { return c.g > c.r + 50 && c.b > c.r + 40; }

// Each file and folder under `folder`, with a digest of its bytes and its time of change.
std::map<fs::path, std::string> Contents(const fs::path& folder) {
  std::map<fs::path, std::string> contents;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string bytes = entry.is_regular_file() ? platform::ReadFile(entry.path()).value() : "";
    // The time catches a file rewritten with the same bytes. A folder has only its time, which
    // moves when an entry comes or goes.
    contents[entry.path()] = std::to_string(std::hash<std::string>()(bytes)) + " at " +
                             std::to_string(entry.last_write_time().time_since_epoch().count());
  }
  return contents;
}

class ProgramTest : public RunningGameTest {
 protected:
  void ExpectRefusal(const std::string& cause) {
    EXPECT_EQ(game->Wait(), 1);
    const std::string output = game->Errors();
    EXPECT_THAT(output, HasSubstr(cause));
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
  }

  bool HasDrawn() {
    return Shows([](const Screenshot& shot) { return shot.Count({0, 0, 0}, 20) < std::ssize(shot.pixels); });
  }

  bool UsesCpu() {
    // Ticks are coarse, so false means that half a second cost too little to add one.
    const long before = game->CpuTicks();
    Sleep(0.5);
    return game->CpuTicks() > before;
  }
};

TEST_F(ProgramTest, HelpNeedsNoDisplay) {
  environment.push_back("DISPLAY");
  EXPECT_EQ(Launch({"--help"}).Wait(), 0);
  EXPECT_THAT(game->Output(), HasSubstr("--window WxH"));
}

TEST_F(ProgramTest, RefusesABadCommandLine) {
  // Each cause is text that the refusal must repeat. In 0x960 the width is zero, and 99999999999
  // is more than a 32-bit int holds.
  const struct {
    std::vector<std::string> arguments;
    std::string cause;
  } cases[] = {
      {{"--fast"}, "--fast"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--window", "540"}, "\"540\""},
      {{"--window", "540x960px"}, "540x960px"},
      {{"--window", "0x960"}, "0x960"},
      {{"--window", "99999999999x960"}, "99999999999x960"},
      {{"--redraw", "sometimes"}, "sometimes"},
  };
  for (const auto& [arguments, cause] : cases) {
    Launch(arguments);
    ExpectRefusal(cause);
  }
}

TEST_F(ProgramTest, SaysSoWhenThereIsNoDisplay) {
  environment.push_back("DISPLAY");
  Launch();
  ExpectRefusal("no display");
}

TEST_F(ProgramTest, NamesAStartUpAssetThatIsMissingOrMalformed) {
  const fs::path assets = InstallCopy();
  for (const std::string name :
       {"project", "Scenes/LoadingScene", "Configs/GameConfig", "Scenes/GamePlayScene"}) {
    SCOPED_TRACE(name);
    const fs::path file = assets / (name + ".json");
    const std::string sound = platform::ReadFile(file).value();
    platform::WriteFile(file, "{\"broken\": ");
    Launch();
    ExpectRefusal(name);
    fs::remove(file);
    Launch();
    ExpectRefusal(name);
    // Put back, so that the next refusal can only be due to the next file.
    platform::WriteFile(file, sound);
  }
}

TEST_F(ProgramTest, ShowsTheLoadingBarThenTheHomeScreenWhoseButtonStartsALevel) {
  const auto showsButton = [](const Screenshot& shot) { return IsTeal(shot.At(270 - 90, 768)); };
  const auto showsBoard = [](const Screenshot& shot) {
    return Resembles(shot.At(270, 152), {0xd9, 0xa8, 0x6f}, 25) &&
           Resembles(shot.At(227, 206), {0xf3, 0xdd, 0xb9}, 25);
  };
  // Held on the loading screen, as a busy machine could miss its second and a half.
  const fs::path scene = InstallCopy() / "Scenes/LoadingScene.json";
  const std::string shipped = platform::ReadFile(scene).value();
  platform::WriteFile(scene, platform::Replace(shipped, "\"timeLoading\": 1.5", "\"timeLoading\": 60"));
  Launch();
  // Teal on the left and not yet on the right: the bar is part full, which 60 seconds leave time
  // to see.
  ASSERT_TRUE(
      Shows([](const Screenshot& shot) { return IsTeal(shot.At(125, 672)) && !IsTeal(shot.At(425, 672)); }));

  platform::WriteFile(scene, shipped);
  Launch();
  ASSERT_TRUE(Shows(showsButton)) << game->Errors();
  // A screen takes no clicks until it has faded in.
  EXPECT_TRUE(Shows([&](const Screenshot& shot) {
    // Tried again with each shot that still shows the button, as an early click is lost.
    if (showsButton(shot)) Click({270, 768});
    return showsBoard(shot);
  }));
  EXPECT_THAT(game->Errors(), testing::Not(HasSubstr("error")));
}

TEST_F(ProgramTest, EndsCleanlyHoweverItIsAsked) {
  // No signal has the number 0, so the close button can share the list.
  constexpr int kCloseButton = 0;
  for (const int way : {kCloseButton, SIGTERM, SIGINT}) {
    Launch();
    ASSERT_TRUE(HasDrawn()) << game->Errors();
    way == kCloseButton ? display.AskToClose() : game->Signal(way);
    EXPECT_EQ(game->Wait(), 0) << way << ": " << game->Errors();
  }
}

TEST_F(ProgramTest, ASecondCopyOnTheDataFolderIsRefusedAndTouchesNothingThere) {
  Launch();
  ASSERT_TRUE(HasDrawn()) << game->Errors();
  game->Signal(SIGSTOP);  // It keeps the folder, and writes no more to it.
  fs::create_directory_symlink(dataFolder, folder.Path() / "link");
  // A name can't forge a line of its own, or a colour.
  fs::create_directory_symlink(dataFolder, folder.Path() / "link\n\x1B[31mforged");
  // Taken once the first copy is stopped, so a difference can only come from the later ones.
  const auto before = Contents(dataFolder);
  // All four lead to one folder, so the refusal can't rest on comparing paths. The message repeats
  // the path as given, with control characters spelled out.
  const std::pair<fs::path, std::string> cases[] = {
      {dataFolder, dataFolder.string()},
      {folder.Path() / "link", (folder.Path() / "link").string()},
      {dataFolder / ".." / "data", (dataFolder / ".." / "data").string()},
      {folder.Path() / "link\n\x1B[31mforged", (folder.Path() / R"(link\n\x1B[31mforged)").string()},
  };
  for (const auto& [path, shown] : cases) {
    SCOPED_TRACE(path);
    Process second(Command({"--data-dir", path}), Variables(), folder.Path() / "second");
    EXPECT_EQ(second.Wait(), 1);
    const std::string output = second.Errors();
    EXPECT_THAT(output, HasSubstr("already running with the data folder " + shown + ".\n"));
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
  }
  EXPECT_EQ(Contents(dataFolder), before);

  // SIGKILL ends even a stopped process and lets it tidy nothing, so the launch after it shows
  // that no stale claim on the folder remains.
  game->Signal(SIGKILL);
  EXPECT_EQ(game->Wait(), -SIGKILL);
  Launch();
  EXPECT_TRUE(HasDrawn()) << game->Errors();
}

TEST_F(ProgramTest, RestsWhileMinimisedAndStillAnswersSignals) {
  Launch();
  ASSERT_TRUE(HasDrawn()) << game->Errors();
  display.Xdotool({"windowunmap", "{window}"});
  EXPECT_TRUE(Eventually([&] { return !UsesCpu(); }));

  display.Xdotool({"windowmap", "{window}"});
  EXPECT_TRUE(HasDrawn());

  // At rest once more, so the signal has to wake it.
  display.Xdotool({"windowunmap", "{window}"});
  EXPECT_TRUE(Eventually([&] { return !UsesCpu(); }));
  game->Signal(SIGTERM);
  EXPECT_EQ(game->Wait(), 0);
}

}  // namespace
}  // namespace test
