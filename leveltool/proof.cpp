/*
 * Boots the game to save a level's shape, to prove that the level can be played, and to find its
 * moves in a window. Each of these builds one Game, which runs until the game scene is active. A
 * proof then starts the level afresh in that same world for every trial: once to watch it rest,
 * then once for each hand. A failed check throws, and so does an error in the game's log, at the
 * next place that looks for one.
 */
#include "leveltool/proof.h"

#include <algorithm>
#include <array>

#include "game/automation/player.h"
#include "game/gameplay/data.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level.h"
#include "game/gameplay/level_controller.h"
#include "game/gameplay/level_shape_handler.h"
#include "game/gameplay/rope_pin.h"
#include "game/gameplay/slot.h"
#include "game/register.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/kits/rope/crossings.h"
#include "platform/kits/rope/rope_actor.h"
#include "platform/scene/scene.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace leveltool {
namespace {

using namespace platform;

constexpr double kTimeLeftAlone = 10;
constexpr float kVisibleDrift = 0.01f;  // About a pixel.
constexpr float kOnItsSlot = 0.01f;

struct Hand {
  int framesPerSecond;
  float speed, wobble;
};

// Frame rate and speed together set how far a finger jumps in a frame: 40 / 30 is 1.33 units, more
// than the step from slot to slot, while 6 / 144 is 0.04.
constexpr std::array<Hand, 8> kHands = {{
    {30, 4, 0},
    {30, 40, 0.08f},
    {60, 5, 0.08f},
    {60, 15, 0},
    {60, 40, 0},
    {144, 6, 0},
    {144, 15, 0.08f},
    {144, 40, 0},
}};

void Require(bool holds, const std::string& otherwise) {
  if (!holds) throw InvalidOperationError(otherwise);
}

// Keeps the first error that the game logs, and the rest of its log off the terminal.
class ErrorWatch {
 public:
  // The sink holds `this`, so a watch must stay where it was made. first_ is declared before
  // previous_ and so exists by the time the sink is set.
  ErrorWatch()
      : previous_(Log::SetSink([this](LogLevel level, std::string_view text) {
          if (level == LogLevel::Error && first_.empty()) first_ = text;
        })) {}
  ~ErrorWatch() { Log::SetSink(previous_); }

  void RequireNone() const { Require(first_.empty(), "the game logged: " + first_); }

 private:
  std::string first_;
  Log::Sink previous_;
};

// The game, past its loading screen. It has no data folder, so nothing is saved.
class Game {
 public:
  explicit Game(const LevelSource& source, int width = 540, int height = 960)
      : level_(source.level), world_(OptionsFor(source, width, height)) {
    game::Data::SetCurrentLevel(level_);
    game::Player player;
    player.frameTime = Time::kLongestFrame;
    const bool loaded = player.WaitUntil([] { return Scenes::Active().name == "GamePlayScene"; }, 30);
    // Looked at before `loaded`, so that a logged error is reported rather than the vaguer failure
    // to load that it may have caused.
    errors.RequireNone();
    Require(loaded, "the game scene did not load");
  }

  game::GameManager& Manager() const { return *game::GameManager::Instance(); }

  // Its start hooks have not run yet.
  game::Level& StartLevel() const {
    // Set again at each start, so that every trial plays this level, whatever the last one left
    // there.
    game::Data::SetCurrentLevel(level_);
    Manager().PlayCurrentLevel();
    errors.RequireNone();
    return *Manager().levelController->currentLevel;
  }

  // Declared before world_, so it listens before the world is built and until after it is gone.
  ErrorWatch errors;

 private:
  // Runs while world_'s argument is being made, which puts the registration ahead of the world's
  // constructor.
  static WorldOptions OptionsFor(const LevelSource& source, int width, int height) {
    game::RegisterGame();
    return {.assetFolder = source.assetFolder,
            .width = width,
            .height = height,
            .firstScene = "LoadingScene",
            .files = source.standIns};
  }

  int level_;
  World world_;
};

std::vector<Vector3> ShapeOf(const game::Level& level) {
  std::vector<Vector3> shape;
  for (const rope::RopeActor* actor : level.GetComponentsInChildren<rope::RopeActor>()) {
    const std::span<const Vector3> points = actor->Points();
    shape.insert(shape.end(), points.begin(), points.end());
  }
  return shape;
}

void RequireSlotsOfTheirOwn(const game::Level& level) {
  std::vector<const game::Slot*> taken;
  for (const game::RopePin* pin : level.GetComponentsInChildren<game::RopePin>()) {
    const game::Slot* slot = pin->currentSlot;
    // Height is left out of the distance; a pin need only stand over its slot.
    Require(
        slot && (Flat(slot->GetTransform().Position()) - Flat(pin->GetTransform().Position())).Magnitude() <
                    kOnItsSlot,
        "a pin does not start in a slot");
    Require(std::find(taken.begin(), taken.end(), slot) == taken.end(), "two pins start in one slot");
    taken.push_back(slot);
  }
}

Facts LeaveAlone(const Game& game) {
  const game::Level& level = game.StartLevel();
  game::Player player;
  // One frame lets the start hooks run before slots and shape are read.
  player.Step();
  game.errors.RequireNone();
  const auto requireNoneCleared = [&] {
    Require(game.Manager().currentAmount == 0, "a rope clears by itself");
  };
  requireNoneCleared();
  RequireSlotsOfTheirOwn(level);

  const std::vector<Vector3> start = ShapeOf(level);
  // Each frame is compared with the first shape and not with the frame before, so slow creep adds
  // up: 0.001 a frame is caught after about ten. A change in the number of points fails too.
  player.afterFrame += [&] {
    requireNoneCleared();
    const std::vector<Vector3> now = ShapeOf(level);
    Require(std::equal(now.begin(), now.end(), start.begin(), start.end(),
                       [](Vector3 a, Vector3 b) { return (a - b).Magnitude() < kVisibleDrift; }),
            "a rope moves by itself");
  };
  player.Wait(kTimeLeftAlone);

  const rope::Simulation& ropes = level.GetComponentInChildren<rope::RopeSolver>()->GetSimulation();
  // The number of moves stays 0 here, and Prove fills it in.
  Facts facts{.ropes = ropes.RopeCount(), .budget = level.GetComponent<game::LevelMoves>()->Moves()};
  for (int a = 0; a < ropes.RopeCount(); a++) {
    for (int b = 0; b < a; b++) facts.crossings += static_cast<int>(FindCrossings(ropes, a, b).size());
  }
  return facts;
}

void Win(const Game& game, const Solution& solution, Hand hand) {
  const std::string how =
      Format(" ({0} frames a second, {1} units a second)", hand.framesPerSecond, hand.speed);
  game.StartLevel();
  game::Player player;
  player.frameTime = 1.0 / hand.framesPerSecond;
  player.speed = hand.speed;
  player.wobble = hand.wobble;
  player.Wait(0.5);

  const game::GameManager& manager = game.Manager();
  for (std::size_t i = 0; i < solution.size(); i++) {
    // Checking the counter around each drag names the move that failed; otherwise it would show
    // only as ropes left at the end.
    const int movesLeft = manager.levelController->moves;
    player.Move(solution[i].from.World(), solution[i].to.World());
    Require(manager.levelController->moves == movesLeft - 1,
            Format("move {0} could not be made", i + 1) + how);
  }
  Require(
      manager.gameState == game::GameState::WinGame,
      Format("{0} ropes are left after the last move", manager.targetAmount - manager.currentAmount) + how);
  Require(manager.levelController->moves >= 0, "the solution is over the move budget");
}

}  // namespace

AssetFiles MakeFiles(int level, const std::string& assetFolder, const Design& design) {
  AssetFiles files = {{TemplateFile(level), TemplateText(level, design)}};
  const Game game({level, assetFolder, files});
  const Ref<game::LevelShapeHandler> handler = game.StartLevel().GetComponent<game::LevelShapeHandler>();

  const rope::Simulation& tangled = design.board.Ropes();
  const Ref<rope::RopeSolver> solver = handler->GetComponentInChildren<rope::RopeSolver>();
  // The first particle of the rope after the last is one past the end, so this covers every rope.
  // No frame is stepped between the start of the level and the save, so the ropes are saved as
  // they are put here.
  for (int particle = 0; particle < rope::Simulation::FirstParticle(tangled.RopeCount()); particle++) {
    // Four decimals are far finer than a pixel, and keep the file small.
    const auto rounded = [](float value) { return std::round(value * 1e4f) / 1e4f + 0.0f; };
    const Vector3 position = tangled.Position(particle);
    // A coordinate of -0.00001 rounds to -0, which the added 0.0f turns into a plain 0.
    solver->SetPosition(particle, {rounded(position.x), rounded(position.y), rounded(position.z)});
  }

  constexpr std::string_view kResourceFolder = "/Resources/";
  const std::string path = handler->GetFilePath();
  // Keeps what follows the folder, since the keys are paths within the assets, as the template's
  // is.
  files[path.substr(path.find(kResourceFolder) + kResourceFolder.size())] = handler->SaveLevel() + "\n";
  return files;
}

Facts Prove(const LevelSource& source, const Solution& solution) {
  const Game game(source);
  Facts facts = LeaveAlone(game);
  facts.moves = static_cast<int>(solution.size());
  for (const Hand hand : kHands) Win(game, solution, hand);
  // Starting a level reports errors logged during the play before it; the last hand has no such
  // start after it.
  game.errors.RequireNone();
  return facts;
}

std::string InWindowPixels(const LevelSource& source, const Solution& solution, int width, int height) {
  const Game game(source, width, height);
  const auto pixel = [&](Cell cell) {
    const Vector2 point = game::Player::ToScreen(cell.World());
    // ToScreen counts y from the bottom and the output from the top: in a window 960 high, 700
    // becomes 260.
    return Format("{0} {1}", RoundToInt(point.x), height - RoundToInt(point.y));
  };
  std::string lines;
  for (const Move& move : solution) lines += pixel(move.from) + " " + pixel(move.to) + "\n";
  return lines;
}

}  // namespace leveltool
