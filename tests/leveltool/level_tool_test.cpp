/*
 * Runs the level tool's commands in-process on a temporary project and checks the exit status and
 * the printed text. A test in the fixture prepares level files through project, calls Tool and
 * then reads output, which holds the text of the latest call alone. Status 0 means success, 1
 * means that a level failed, and 2 means that the arguments were unusable. The last test runs no
 * command and compares the shipped boards with each other.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "leveltool/commands.h"
#include "leveltool/proof.h"
#include "leveltool/recipe.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/json.h"
#include "platform/scene/world.h"
#include "tests/support/temp_folder.h"

namespace leveltool {
namespace {

using namespace platform;
using testing::HasSubstr;

// The tool, on a project of its own that starts as a copy of the shipped assets.
class LevelTool : public testing::Test {
 protected:
  // Copying the whole tree lets a test overwrite or delete level files while the shipped ones stay
  // as they are for comparison.
  LevelTool() {
    std::filesystem::copy(std::filesystem::canonical(DefaultAssetFolder()), project.Assets(),
                          std::filesystem::copy_options::recursive);
  }

  // Puts the project option in front, so that the command works on the temporary copy. Both
  // streams of Run are the same one, so complaints and results end up together in output.
  int Tool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--project", folder.Path()});
    std::ostringstream stream;
    const int status = leveltool::Run(arguments, stream, stream);
    output = stream.str();
    return status;
  }

  // Has to be declared before project, whose initializer calls folder.Path(): members are
  // constructed in the order of their declaration.
  test::TempFolder folder;
  ProjectFolder project{folder.Path()};
  std::string output;
  // A single move from one pin position to another, which solves level 1 within its move budget.
  const Solution tutorialDrag = {{{-1, -1}, {1, -1}}};
};

TEST_F(LevelTool, VerifyPassesTheRightSolutionAndNamesWhatIsWrongWithOthers) {
  project.Write(1, {}, tutorialDrag);
  EXPECT_EQ(Tool({"verify", "1"}), 0);
  EXPECT_THAT(output, testing::EndsWith("1 of 1 levels verified\n"));

  // The last case below takes a detour: (-1, -1) to (-1, 0), up to (-1, 1), back down and then to
  // (1, -1). It ends where tutorialDrag ends but needs four moves instead of one, so the number of
  // moves is what is wrong with it.
  const Move aside{{-1, -1}, {-1, 0}}, up{{-1, 0}, {-1, 1}}, down{up.to, up.from};
  const std::pair<Solution, const char*> cases[] = {
      {{aside}, "2 ropes are left"},
      {{{{-2, 3}, {-1, 3}}}, "move 1 could not be made"},
      {{aside, up, down, {aside.to, {1, -1}}}, "over the move budget"},
  };
  for (const auto& [solution, complaint] : cases) {
    project.Write(1, {}, solution);
    EXPECT_EQ(Tool({"verify", "1"}), 1);
    EXPECT_THAT(output, testing::AllOf(HasSubstr(complaint), HasSubstr("0 of 1 levels verified")));
  }
}

TEST_F(LevelTool, VerifyFailsABoardThatIsUnsoundAtRest) {
  const Layout crossed = LessonFor(1)->layout;
  Layout withFreeRope = crossed;
  // A rope takes two pins, so this adds one rope. The locked list has an entry for each pin and
  // must grow by the same amount.
  withFreeRope.pins.insert(withFreeRope.pins.end(), {{-2, 3}, {-2, 0}});
  withFreeRope.locked.resize(withFreeRope.pins.size());
  Board freeRope(withFreeRope), swinging(crossed);
  freeRope.Settle(5);
  // The carry sets the ropes in motion, and settling for 0.1 afterwards is too short for them to
  // come to rest. The other board gets 5, so that its complaint is about the free rope and not
  // about movement.
  swinging.Carry({{2, 1}, {2, -3}}, 70);
  swinging.Settle(0.1f);

  for (const auto& [board, complaint] :
       {std::pair{freeRope, "clears by itself"}, {swinging, "moves by itself"}}) {
    // The solution is the one that passes on the ordinary board, so a failure here has to come
    // from the state of the board.
    project.Write(1, MakeFiles(1, project.Assets(), {board, tutorialDrag, {0, 1, 2}}), tutorialDrag);
    EXPECT_EQ(Tool({"verify", "1"}), 1);
    EXPECT_THAT(output, HasSubstr(complaint));
  }
}

// Also fails when the solver or the generator has changed and the levels were not made again.
TEST_F(LevelTool, GenerateWritesTheShippedFilesAgain) {
  const std::string files[] = {"/Levels/Level 2.json", "/LevelsData/Normal/Level 2.json"};
  // The copied project already holds both files. Without removing them, the comparison would
  // succeed even if the tool wrote nothing.
  for (const std::string& file : files) std::filesystem::remove(project.Assets() + file);
  ASSERT_EQ(Tool({"generate", "2"}), 0) << output;
  for (const std::string& file : files) {
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole files; the file's name
    // is enough.
    EXPECT_TRUE(ReadFile(project.Assets() + file) == ReadFile(DefaultAssetFolder() + file)) << file;
  }
}

TEST_F(LevelTool, SolutionCountsPixelsFromTheTopLeft) {
  // The move goes from top left to bottom right, symmetric about the centre, so the two x values
  // add up to the window's width. It spans 4 units across and 6 down: 600 pixels across would mean
  // 900 down. A positive y2 - y1 shows that y grows downwards.
  project.Write(1, {}, {{{-2, 3}, {2, -3}}});
  ASSERT_EQ(Tool({"solution", "1", "--window", "1080x1920"}), 0) << output;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // If the output did not begin with numbers, the values would stay 0 and x1 < x2 would fail.
  std::istringstream(output) >> x1 >> y1 >> x2 >> y2;
  EXPECT_NEAR(x1 + x2, 1080, 1);
  EXPECT_LT(x1, x2);
  EXPECT_NEAR(y2 - y1, (x2 - x1) * 6 / 4, 2);
}

TEST_F(LevelTool, BadArgumentsAndMissingFilesAreReported) {
  // No command, an unknown one, level numbers on either side of the range, an option without its
  // value, a missing level and a window without a height.
  const std::vector<std::string> cases[] = {{},
                                            {"mend"},
                                            {"verify", "0"},
                                            {"verify", "101"},
                                            {"verify", "--jobs"},
                                            {"solution"},
                                            {"solution", "1", "--window", "540"}};
  for (const auto& arguments : cases) EXPECT_EQ(Tool(arguments), 2) << output;
  // The arguments are well formed here, so the missing file counts as a failed level, with status
  // 1 rather than 2.
  EXPECT_EQ(Tool({"verify", "3"}), 1);
  EXPECT_THAT(output, HasSubstr("Level 3.txt is missing"));
}

TEST(ShippedLevels, NoTwoHaveTheSameRopes) {
  // A rope is the set of its two pin positions and a board is the set of its ropes. Neither the
  // order of the pins nor that of the ropes can therefore hide a duplicate: A-B and B-A are the
  // same rope.
  std::set<std::set<std::set<std::string>>> boards;
  for (int level = 1; level <= kLevelCount; level++) {
    const Json shape = Json::Parse(
        ReadFile(Format("{0}/LevelsData/Normal/Level {1}.json", DefaultAssetFolder(), level)).value());
    std::set<std::set<std::string>> ropes;
    for (const Json& rope : shape["ropeStateData"].Items()) {
      ropes.insert({rope["pinsPos"].Items().at(0).Dump(), rope["pinsPos"].Items().at(1).Dump()});
    }
    // The insertion reports false if an equal board is already there, and the message then gives
    // the later of the two levels.
    EXPECT_TRUE(boards.insert(ropes).second) << level;
  }
}

}  // namespace
}  // namespace leveltool
