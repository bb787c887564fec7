// The third step: finding a short solution.
#pragma once

#include <optional>

#include "leveltool/board.h"

namespace leveltool {

// A beam search over the moves with the best forecasts, each tried on the solver. A move is kept only when a
// slow and a quick drag agree on what it clears. The result is short, but not proven to be the shortest.
std::optional<Solution> FindSolution(const Board& board, int mostMoves);

}  // namespace leveltool
