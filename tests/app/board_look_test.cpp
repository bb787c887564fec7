// The shipped shaders on the real device, in scenes made for the purpose.
#include <gmock/gmock.h>

#include "platform/core/file.h"
#include "platform/core/text.h"
#include "tests/app/running_game.h"

namespace test {
namespace {

using platform::Color32;
using platform::Replace;

// At 540x960 a world unit is 96 pixels, and the origin is in the middle.
constexpr const char* kScene = R"({"children": [
  {"components": {
    "Transform": {"localPosition": [0, 50, 0], "localEulerAngles": [90, 0, 0]},
    "Camera": {"orthographic": true, "orthographicSize": 5, "narrowestAspect": 0.5625, "farClipPlane": 100}}},
  {"template": "Looks/Stage"},
  {"template": "Looks/Board5x7"},
  {"components": {"RopeSolver": {}}, "children": [CONTENT]}]})";

// Rope fills in the words in capitals; HEAD and TAIL each take a whole JSON array.
constexpr const char* kRope = R"({
  "components": {
    "RopeActor": {"head": "@Head", "tail": "@Tail"},
    "MeshRenderer": {"material": "Materials/RopeCOLOR"},
    "RopeRenderer": {}},
  "children": [
    {"name": "Head", "components": {"Transform": {"localPosition": HEAD}}},
    {"name": "Tail", "components": {"Transform": {"localPosition": TAIL}}}]})";

std::string Rope(const char* color, const char* head, const char* tail) {
  return Replace(Replace(Replace(kRope, "COLOR", color), "HEAD", head), "TAIL", tail);
}

// A ratio, so red in shade still counts: (200, 60, 60) passes, and so does (100, 30, 30) at half
// the light.
bool IsRed(Color32 c) { return c.r > 2 * c.g && c.r > 2 * c.b; }
bool IsBlue(Color32 c) { return c.b > c.r + 40 && c.b > c.g; }

class BoardLookTest : public RunningGameTest {
 protected:
  // Overwrites the loading scene before the launch, so the program starts in the test's scene.
  void LaunchWith(const std::string& content) {
    platform::WriteFile(assets_ / "Scenes/LoadingScene.json", Replace(kScene, "CONTENT", content));
    Launch();
  }

 private:
  std::filesystem::path assets_ = InstallCopy();
};

// Seen from above, the lower rope lies along row 480 and the higher one, 0.4 units nearer the
// camera, along column 270.
TEST_F(BoardLookTest, TheHigherRopeHidesAndShadesTheLowerWhicheverComesFirst) {
  const std::string lower = Rope("Red", "[-2, 0, 0]", "[2, 0, 0]");
  const std::string higher = Rope("Blue", "[0, 0.4, -2]", "[0, 0.4, 2]");
  const auto brightestRed = [](const Screenshot& shot, int x) {
    int brightest = 0;
    for (int y = 472; y < 488; ++y) brightest = std::max<int>(brightest, shot.At(x, y).r);
    return brightest;
  };
  // Both orders, so that the order in the scene can't be what puts blue on top.
  for (const std::string& ropes : {lower + "," + higher, higher + "," + lower}) {
    LaunchWith(ropes);
    // Column 283 is 13 pixels beside the crossing and 370 is in the open: if the open red is 200,
    // the shaded one must be under 170.
    EXPECT_TRUE(Shows([&](const Screenshot& shot) {
      return IsBlue(shot.At(270, 480)) && IsRed(shot.At(370, 480)) &&
             brightestRed(shot, 283) < 0.85 * brightestRed(shot, 370);
    })) << game->Errors();
  }
}

TEST_F(BoardLookTest, TheBoardIsRedrawnToFitAResizedWindow) {
  LaunchWith(R"({"template": "Looks/Hole", "components": {"Transform": {"localPosition": [2, 0, 3]}}})");
  const auto showsHoleAt = [&](int x, int y) {
    return Shows([=](const Screenshot& shot) {
      return Resembles(shot.At(x, y), {0x98, 0x6c, 0x48}, 35) &&
             Resembles(shot.At(x - 35, y), {0xf3, 0xdd, 0xb9}, 15);
    });
  };
  ASSERT_TRUE(showsHoleAt(270 + 192, 480 - 288)) << game->Errors();
  // The camera sees 10 units from top to bottom, so 600 pixels give 60 a unit, and the hole at x
  // 2, z 3 lies 120 right and 180 up.
  display.Xdotool({"windowmove", "{window}", "0", "0", "windowsize", "{window}", "1000", "600"});
  EXPECT_TRUE(showsHoleAt(500 + 120, 300 - 180)) << "wide: the height sets the scale";
  // An aspect of 0.4 is under the narrowest, 0.5625, so 5.625 units are fitted to the width: 360 /
  // 5.625 is 64 pixels a unit.
  display.Xdotool({"windowsize", "{window}", "360", "900"});
  EXPECT_TRUE(showsHoleAt(180 + 128, 450 - 192)) << "narrow: the width sets the scale";
}

TEST_F(BoardLookTest, EveryShippedLookCompiles) {
  std::string content = Rope("Blue", "[-2, 0, 3]", "[2, 0, 3]");
  for (const std::string look : {"PinHead", "PinLock", "Bolt", "Hole", "SlotOutline", "SlotHighlight"}) {
    content += R"(, {"template": "Looks/)" + look + "\"}";
  }
  for (const std::string material : {"Paper", "Lit"}) {
    content += R"(, {"components": {"MeshRenderer": {"mesh": "Meshes/Quad", "material": "Materials/)" +
               material + "\"}}}";
  }
  LaunchWith(content + R"(, {"components": {"LineRenderer": {"positions": [[-2, 0, -3], [2, 0, -3]],
                                                             "startColor": "#00ff00", "endColor": "#00ff00"}}})");
  // The rope at z 3 lies 288 pixels above the middle, at row 192, and the line at z -3 at row 768.
  EXPECT_TRUE(Shows([](const Screenshot& shot) {
    return IsBlue(shot.At(270, 192)) && shot.At(270, 768) == Color32(0, 255, 0);
  }));
  // The other looks are judged only here, by errors that name a shader file, and so after the
  // scene has shown.
  EXPECT_THAT(game->Errors(), testing::Not(testing::HasSubstr(".glsl")));
}

}  // namespace
}  // namespace test
