/*
 * Tangles a layout by hill climbing: it proposes a random move or swap, makes it on a copy of the
 * board, lets the ropes settle, and adopts the copy if its cost is lower. The cost puts Misses,
 * which compares the board with the recipe, well above Flaws, which judges its looks. Board and
 * survey are replaced together, since the proposals read both. After the last try the board
 * settles for longer and is judged afresh, and it is given up if it misses anything.
 */
#include "leveltool/tangler.h"

#include <algorithm>
#include <cstdlib>

#include "leveltool/forecast.h"
#include "leveltool/survey.h"

namespace leveltool {
namespace {

constexpr float kCarrySpeed = 20;
constexpr int kTries = 50;
constexpr float kCostPerMiss = 5;
constexpr float kGoodEnough = 0.2f;

bool LacksHooks(const Survey& survey, const Recipe& recipe) {
  return survey.hooks < recipe.hooks || survey.twists < recipe.twists;
}

// How far the board is from having the recipe's ingredients; 0 when it has them.
int Misses(const Board& board, const Survey& survey, const Recipe& recipe) {
  // With one twist and no hook wanted, a bare board scores 2 here. One hook makes it 1 + 2 = 3,
  // which the deduction below turns into 1; without it, the first step towards a twist would look
  // like a step back.
  int misses = std::abs(survey.hooks - recipe.hooks) + 2 * std::abs(survey.twists - recipe.twists);
  // A twist begins as a hook, so a hook too many is half the way there.
  if (survey.twists < recipe.twists && survey.hooks > recipe.hooks) misses -= 2;
  misses += survey.idleBolts;
  for (int rope = 0; rope < recipe.ropes; rope++)
    misses += survey.passages[rope].empty() && !survey.onBolts[rope];
  misses += 2 * static_cast<int>((board.Remaining() & ~board.Touching()).count());
  // With more than seven ropes a second group is no miss, but Flaws still charges 1.5 for it, so a
  // single group wins where all else is equal.
  return misses + std::max(0, survey.groups - (recipe.ropes > 7 ? 2 : 1));
}

float Flaws(const Board& board, const Survey& survey, const Recipe& recipe) {
  // For 4 crossings, 2 hooks and 1 twist this is 4 + 2 + 2 = 8, so a board with 6 crossings is
  // charged 0.5 * 2 = 1.
  const int wanted = recipe.crossings + recipe.hooks + 2 * recipe.twists;
  float flaws = Clutter(board, survey) + Imbalance(board.GetLayout()) +
                0.5f * static_cast<float>(std::max(0, wanted - survey.crossings));

  return flaws + 1.5f * static_cast<float>(survey.groups - 1);
}

// A move that keeps the ropes clear of pins and is likely to add what the board lacks.
std::optional<Move> ProposeMove(const Board& board, const Survey& survey, const Recipe& recipe, Dice& dice) {
  const Symmetry symmetry = recipe.symmetry;
  const bool hooking = LacksHooks(survey, recipe) || dice.Below(3) == 0;
  const Layout& layout = board.GetLayout();
  const CellSet taken = board.Taken();
  for (int i = 0; i < 200; i++) {
    const int pin = dice.Below(layout.PinCount());
    const Move move{layout.pins[pin], dice.AnyCell()};
    if (layout.locked[pin] || taken[move.to.Index()]) continue;
    // The image of the move would lead to the same cell, which cannot hold both pins.
    if (symmetry != Symmetry::None && Image(move.to, symmetry) == move.to) continue;
    const Forecast forecast(board, survey, pin, move.to);
    // While a bolt is idle, the first 150 draws insist on sweeping one; the last 50 settle for a
    // move that suits `hooking`.
    const bool wanted = survey.idleBolts > 0 && i < 150 ? forecast.sweepsBolt : forecast.hooksOn == hooking;
    if (wanted && forecast.crowding < 0.3f) return move;
  }
  return std::nullopt;
}

// Two pins whose ropes run freely to the place where the first lies under the second.
std::optional<Move> ProposeSwap(const Board& board, const Survey& survey, Dice& dice) {
  const Layout& layout = board.GetLayout();
  std::vector<Move> swaps;
  for (int pin = 0; pin < layout.PinCount(); pin++) {
    const std::vector<Passage> met = survey.UpToHolder(pin);
    if (met.empty() || met.back().over) continue;
    for (const int other : {2 * met.back().other, 2 * met.back().other + 1}) {
      for (const Passage& passage : survey.UpToHolder(other)) {
        // Exact comparison works because the survey stores the same point under both ropes of a
        // crossing.
        if (passage.point == met.back().point) swaps.push_back({layout.pins[pin], layout.pins[other]});
      }
    }
  }
  if (swaps.empty()) return std::nullopt;
  return swaps[dice.Below(static_cast<int>(swaps.size()))];
}

// Makes a move or a swap, and its image where that is another one.
void Make(Board& board, Move move, Symmetry symmetry) {
  // Has to be asked before the first move, after which a pin stands on move.to in either case.
  const bool swap = board.PinAt(move.to) >= 0;
  const auto make = [&](Move made) { swap ? board.Swap(made) : board.Carry(made, kCarrySpeed); };
  make(move);
  const Move image{Image(move.from, symmetry), Image(move.to, symmetry)};
  // When the two pins swapped are each other's images, the image is the same swap again and would
  // undo it.
  if (image.from != move.from && image.from != move.to) make(image);
}

}  // namespace

std::optional<Tangle> TangleUp(const Layout& layout, const Recipe& recipe, Dice& dice) {
  Board board(layout);
  board.Settle(1);
  Survey survey(board);
  const auto cost = [&](const Board& tried, const Survey& seen) {
    return kCostPerMiss * static_cast<float>(Misses(tried, seen, recipe)) + Flaws(tried, seen, recipe);
  };
  float lowest = cost(board, survey);
  // Moves already tried on the current board. They get another chance once a better board is
  // adopted. Proposing one of them again uses up a try.
  std::vector<Move> refused;

  for (int i = 0; i < kTries && lowest > kGoodEnough; i++) {
    std::optional<Move> move =
        LacksHooks(survey, recipe) && dice.Below(4) != 0 ? ProposeSwap(board, survey, dice) : std::nullopt;
    if (!move) move = ProposeMove(board, survey, recipe, dice);
    if (!move || std::find(refused.begin(), refused.end(), *move) != refused.end()) continue;
    refused.push_back(*move);

    Board tried = board;
    Make(tried, *move, recipe.symmetry);
    tried.Settle(0.3f);
    Survey seen(tried);
    if (const float triedCost = cost(tried, seen); triedCost < lowest) {
      board = std::move(tried);
      survey = std::move(seen);
      lowest = triedCost;
      refused.clear();
    }
  }

  if (!board.Settle(4)) return std::nullopt;
  // The ropes may have shifted while settling, so the counts from the search no longer apply.
  survey = Survey(board);
  if (Misses(board, survey, recipe) != 0 || survey.twists != recipe.twists) return std::nullopt;
  return Tangle{board, Flaws(board, survey, recipe)};
}

}  // namespace leveltool
