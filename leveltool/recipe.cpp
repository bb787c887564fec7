#include "leveltool/recipe.h"

#include <algorithm>
#include <array>

namespace leveltool {
namespace {

using enum Symmetry;

// One idea at a time.
constexpr std::array<Recipe, 10> kFirstTen = {{
    // ropes, crossings, hooks, twists, bolts, locked pins, symmetry, moves
    {2, 1, 0, 0, 0, 0, None, 1, 1},      // a drag
    {3, 3, 0, 0, 0, 0, Mirror, 2, 2},    // the top rope goes first
    {4, 5, 0, 0, 0, 0, Mirror, 3, 3},    // more ropes
    {2, 1, 1, 0, 0, 0, None, 1, 2},      // a hook
    {4, 4, 1, 0, 0, 0, None, 3, 4},      // a hook among others
    {2, 1, 0, 1, 0, 0, None, 2, 4},      // a twist
    {3, 2, 0, 0, 1, 0, None, 2, 3},      // a bolt
    {4, 4, 0, 0, 0, 2, HalfTurn, 3, 4},  // locked pins
    {5, 6, 1, 0, 1, 0, None, 4, 5},      // a hook and a bolt
    {6, 7, 2, 0, 0, 0, Mirror, 6, 7},    // the order matters
}};

// After the tenth, levels come in waves of five that open easily and end on their hardest.
constexpr int kWaveLength = 5;
constexpr int kWaves = 18;  // until the curve has reached its top
constexpr std::array<int, kWaveLength> kRopesBelowCrest = {3, 2, 1, 1, 0};

}  // namespace

Recipe RecipeFor(int level) {
  const int pastFirstTen = level - 1 - static_cast<int>(kFirstTen.size());
  if (pastFirstTen < 0) return platform::At(kFirstTen, level - 1);
  const int wave = std::min(pastFirstTen / kWaveLength, kWaves - 1), step = pastFirstTen % kWaveLength;

  Recipe recipe;
  const int crest = 7 + 6 * wave / kWaves;
  recipe.ropes = crest - kRopesBelowCrest[step];
  recipe.crossings = recipe.ropes + recipe.ropes / 4;
  recipe.hooks = 1 + (wave + 4 * step) / 8;
  recipe.twists = step >= 2 && (wave + step) % 3 == 0;
  recipe.bolts =
      step == 1 + wave % 3 || (step == 4 && wave % 4 == 3) ? 1 + (wave >= 6 && recipe.ropes <= 8) : 0;
  // A full board has no room to show both clearly.
  if (recipe.ropes >= 8 && recipe.twists > 0) recipe.bolts = 0;
  recipe.lockedPins = step == (wave + 3) % 4 || (step == 4 && wave % 2 == 0) ? 2 + 2 * (wave >= 9) : 0;
  if (recipe.twists == 0 && recipe.bolts % 2 == 0 && (recipe.hooks % 2 == 0 || step == 0))
    recipe.symmetry = (wave + step) % 3 == 1 ? HalfTurn : Mirror;
  if (recipe.symmetry != None) recipe.hooks += recipe.hooks % 2;

  recipe.fewestMoves = recipe.ropes - 2 + (recipe.hooks + 2 * recipe.twists + step) / 2 + (wave < 3);
  recipe.mostMoves = recipe.fewestMoves + 2;
  return recipe;
}

std::optional<Lesson> LessonFor(int level) {
  const auto movable = [](std::vector<Cell> pins, std::vector<Cell> bolts = {}) {
    return Layout{pins, std::vector<bool>(pins.size()), std::move(bolts)};
  };
  switch (level) {
    case 1: return Lesson{movable({{0, 2}, {0, -2}, {2, 1}, {-1, -1}}), {}, {{{-1, -1}, {1, -1}}}};
    case 4: return Lesson{movable({{-2, 2}, {2, -2}, {2, 2}, {-2, -2}}), {{{2, -2}, {-2, -2}}}};
    case 6: return Lesson{movable({{-1, 3}, {1, -3}, {1, 3}, {-1, -3}}), {2, {{1, -3}, {-1, -3}}}};
    default: return std::nullopt;
  }
}

}  // namespace leveltool
