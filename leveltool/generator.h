// Makes a level from its number: drafts, tangles, searches, and tries again until a board is accepted.
#pragma once

#include <functional>

#include "leveltool/board.h"

namespace leveltool {

struct Design {
  Board board;
  Solution solution;
  std::vector<int> colours;  // by rope, 0 to 7
};

// The best-looking board whose solution has the recipe's length and that `accept` agrees to. The same level
// always yields the same candidates in the same order. Throws when none is found.
Design Generate(int level, const std::function<bool(const Design&)>& accept);

}  // namespace leveltool
