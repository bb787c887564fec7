/*
 * Times whole frames of the game, with a callback in place of a window to receive what is drawn.
 * Both benchmarks start a world at the loading scene, wait until a GameManager exists, start a
 * level and let it reach the wanted state. Only then do they create the allocation counter and
 * enter the timed loop. A run that did not reach that state is skipped with an error, so its
 * numbers are not mistaken for a real result.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/allocation_counter.h"
#include "game/automation/player.h"
#include "game/gameplay/data.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level.h"
#include "game/gameplay/level_controller.h"
#include "game/gameplay/rope_pin.h"
#include "game/register.h"
#include "platform/core/serializer.h"
#include "platform/kits/rope/rope_solver.h"
#include "platform/render/rendering.h"
#include "platform/scene/world.h"

namespace {

using namespace platform;

// The tail of the last rope in CrossedLevel: 0.7 * 5 - 1.75 = 1.75 across and 3 along. The two
// must change together, or the press misses the pin.
constexpr Vector3 kDraggedPin(1.75f, 0, 3);

Json Placed(Vector3 position) {
  const Json transform = Json::Object({{"localPosition", WriteJson(position)}});
  return Json::Object({{"components", Json::Object({{"Transform", transform}})}});
}

// Six ropes lying across six others.
std::string CrossedLevel() {
  Json ropes = Json::Array();
  const auto add = [&](Vector3 head, Vector3 tail) {
    ropes.Append(
        Json::Object({{"template", "Templates/Rope"},
                      {"overrides", Json::Object({{"Head", Placed(head)}, {"Tail", Placed(tail)}})}}));
  };
  // These six lie at z from -2.5 to 2.5 and span x from -2 to 2; the next six stand at x from
  // -1.75 to 1.75, so each of them crosses all of these.
  for (int i = 0; i < 6; ++i) add({-2, 0, i - 2.5f}, {2, 0, i - 2.5f});
  for (int i = 0; i < 6; ++i) add({0.7f * i - 1.75f, 0, -3}, {0.7f * i - 1.75f, 0, 3});
  const Json solver = Json::Object({{"children", ropes}});
  return Json::Object({{"template", "Templates/Level"}, {"overrides", Json::Object({{"Solver", solver}})}})
      .Dump();
}

// A whole 60 Hz frame of the real game, from the finger to the finished draw list, with a pin led in loops.
void Dragged12(benchmark::State& state) {
  game::RegisterGame();
  WorldOptions options;
  options.firstScene = "LoadingScene";
  options.files = {{"Levels/Level 1.json", CrossedLevel()},
                   {"LevelsData/Normal/Level 1.json", R"({"ropeStateData": []})"}};
  const World world(options);
  std::size_t triangles = 0;
  Rendering::SetTarget([&](const Frame& frame) { triangles = frame.Indices().size() / 3; });

  game::Player player;
  player.WaitUntil([] { return FindObjectOfType<game::GameManager>() != nullptr; });
  player.Wait(0.5);
  game::GameManager::Instance()->StartGame();
  player.Wait(1);
  // Taken before the press, to check after the warm-up that this very pin is the one being held.
  const auto pin = FindObjectsOfType<game::RopePin>().back();
  player.Press(kDraggedPin);

  int frame = 0;
  const auto dragOneFrame = [&] {
    const float angle = 0.05f * frame++;
    // The offset is zero at angle 0, so the drag starts without a jump. From there x swings
    // between 1.75 and -1.25 and z between 3 and 1.5.
    player.DragTo(kDraggedPin + Vector3(1.5f * (std::cos(angle) - 1), 0, -1.5f * std::abs(std::sin(angle))));
  };
  for (int warmUp = 0; warmUp < 600; ++warmUp) dragOneFrame();
  if (!pin->isSelected) return state.SkipWithError("The pin is not held.");
  // The count from the last warm-up frame, read before the timed loop so that storing it costs the
  // loop nothing.
  state.counters["triangles"] = static_cast<double>(triangles);

  const bench::AllocationCounter allocations(state);
  for (auto _ : state) dragOneFrame();
}

BENCHMARK(Dragged12)->Name("Frame/Dragged12")->Unit(benchmark::kMillisecond);

// Kept out of line, so that a profiler can count the frames of the timed loop alone.
[[gnu::noinline]] void IdleFrame(game::Player& player) { player.Step(); }

// A frame of a shipped level that nobody touches, once its ropes have come to rest.
void Settled(benchmark::State& state) {
  game::RegisterGame();
  WorldOptions options;
  options.firstScene = "LoadingScene";
  const World world(options);
  Rendering::SetTarget([](const Frame&) {});

  game::Player player;
  player.WaitUntil([] { return FindObjectOfType<game::GameManager>() != nullptr; });
  player.Wait(0.5);
  game::Data::SetCurrentLevel(static_cast<int>(state.range(0)));
  game::GameManager::Instance()->PlayCurrentLevel();
  player.Step();
  const auto level = game::GameManager::Instance()->levelController->currentLevel;
  const auto solver = level->GetComponentInChildren<rope::RopeSolver>();
  // Frames with moving ropes would mix solver work into what is meant to be the cost of an idle
  // level.
  if (!player.WaitUntil([&] { return solver->GetSimulation().IsAsleep(); }, 20))
    return state.SkipWithError("The ropes are still moving.");
  if (game::GameManager::Instance()->currentAmount != 0) return state.SkipWithError("A rope has cleared.");

  const bench::AllocationCounter allocations(state);
  for (auto _ : state) IdleFrame(player);
}

BENCHMARK(Settled)->Name("Frame/Settled")->Arg(10)->Arg(90)->Unit(benchmark::kMillisecond);

}  // namespace
