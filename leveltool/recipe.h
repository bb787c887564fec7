// What each level is to be made of: the difficulty curve.
#pragma once

#include <optional>

#include "leveltool/board.h"

namespace leveltool {

inline constexpr int kLevelCount = 100;

struct Recipe {
  int ropes = 2;
  int crossings = 1;  // among the straight ropes, before any is hooked
  int hooks = 0;
  int twists = 0;
  int bolts = 0;
  int lockedPins = 0;
  Symmetry symmetry = Symmetry::None;
  // The length of the shortest solution found must lie in this range.
  int fewestMoves = 1, mostMoves = 1;
};

// For levels 1 to kLevelCount.
Recipe RecipeFor(int level);

// A level that teaches something is drawn by hand: a layout, and the swaps of pins that tangle it.
struct Lesson {
  Layout layout;
  std::vector<Move> swaps;
  Solution solution;  // searched for when empty
};

std::optional<Lesson> LessonFor(int level);

}  // namespace leveltool
