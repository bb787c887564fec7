// Plays hand-laid boards in the real game scene.
#pragma once

#include <cmath>
#include <numbers>

#include "game/gameplay/level_shape_handler.h"
#include "game/gameplay/rope_collision.h"
#include "game/gameplay/rope_pin.h"
#include "game/gameplay/slot.h"
#include "platform/core/serializer.h"
#include "tests/game/game_test.h"

namespace test {

class BoardTest : public GameTest {
 protected:
  using Vector3 = platform::Vector3;
  using Json = platform::Json;

  static Vector3 Hole(float x, float z) { return {x, 0, z}; }

  // A rope from pin to pin, pushed off the straight line by `bend(t)` for t in 0..1.
  static game::RopeStateData Rope(Vector3 head, Vector3 tail,
                                  const platform::Delegate<Vector3(float)>& bend) {
    using namespace platform::rope;
    game::RopeStateData rope{.pinsPos = {head, tail}};
    for (int i = 0; i < kParticlesPerRope; ++i) {
      const float t = static_cast<float>(i) / (kParticlesPerRope - 1);
      rope.positions.push_back(Lerp(head, tail, t) + Vector3::Up() * kEndHeight + bend(t));
    }
    return rope;
  }

  static game::RopeStateData Arched(Vector3 head, Vector3 tail, float rise) {
    return Rope(head, tail,
                [=](float t) { return Vector3::Up() * (rise * std::sin(t * std::numbers::pi_v<float>)); });
  }

  // Rope 1 lies over rope 0. They come apart when the pin at (0, 2) goes to (1, -2), for one.
  static std::vector<game::RopeStateData> Cross() {
    return {Arched(Hole(-2, 0), Hole(2, 0), -0.111f), Arched(Hole(0, 2), Hole(0, -2), 0.111f)};
  }

  // Makes these ropes the current level's files.
  void Install(const std::vector<game::RopeStateData>& ropes, const std::vector<Json>& extras = {}) {
    std::vector<Json> children(ropes.size(), Json::Parse(R"({"template": "Templates/Rope"})"));
    children.insert(children.end(), extras.begin(), extras.end());
    platform::Resources::OverrideFile(
        "Levels/Level 1.json",
        R"({"template": "Templates/Level", "components": {"LevelMoves": {"moves": 5}},
            "overrides": {"Solver": {"children": )" +
            Json::Array(children).Dump() + "}}}");
    platform::Resources::OverrideFile(kShapeFile, platform::WriteJson(game::RopeSaveLoad{ropes}).Dump());
  }

  // The same, and plays it until the ropes have settled.
  void Play(const std::vector<game::RopeStateData>& ropes, const std::vector<Json>& extras = {}) {
    Install(ropes, extras);
    Game().PlayCurrentLevel();
    player.Wait(0.5);
  }

  static game::RopePin& Pin(int rope, int end) {
    return *CurrentLevel().ropes.at(rope)->GetComponent<game::RopeCollisionDetection>()->ropePins.at(end);
  }
  static Vector3 Where(int rope, int end) { return Pin(rope, end).GetTransform().Position(); }
  static int Cleared() { return Game().currentAmount; }
  static int MovesUsed() { return 5 - Game().levelController->moves; }

  static constexpr char kShapeFile[] = "LevelsData/Normal/Level 1.json";
};

}  // namespace test
