/*
 * Finds a list of moves that clears all ropes by playing candidates on copies of the board. Each
 * round extends the boards in the beam by their most promising moves, sorts the results by what is
 * left to undo, and carries up to five distinct ones into the next round. A result remembers the
 * index of its parent, from which its last move is played again with a slow drag before it is
 * accepted. The first accepted board without ropes ends the search.
 */
#include "leveltool/search.h"

#include <algorithm>

#include "leveltool/forecast.h"

namespace leveltool {
namespace {

constexpr std::size_t kBeamWidth = 5;
constexpr std::size_t kMovesTried = 6;
constexpr int kTargetsPerPin = 2;
constexpr float kQuickDrag = 30, kSlowDrag = 7;

struct Node {
  Board board;
  Solution moves;
  CellSet busy;  // slots that the last move's cleared pins are still leaving
  std::size_t parent = 0;
  float distance = 0;  // from being solved
};

// Three remaining ropes with four crossings, two of which make one hook, give 6 + 4 + 1 = 11. The
// survey skips cleared ropes, so a cleared board gives 0.
float DistanceFromSolved(const Board& board) {
  const Survey survey(board);
  return static_cast<float>(2 * static_cast<int>(board.Remaining().count()) + survey.crossings +
                            survey.hooks + 2 * survey.twists);
}

std::vector<Move> PromisingMoves(const Node& node) {
  const Board& board = node.board;
  const Layout& layout = board.GetLayout();
  const Survey survey(board);
  const CellSet taken = board.Taken() | node.busy;

  struct Rated {
    Move move;
    float promise;
  };
  const auto keepBest = [](std::vector<Rated>& rated, std::size_t count) {
    std::stable_sort(rated.begin(), rated.end(),
                     [](const Rated& a, const Rated& b) { return a.promise > b.promise; });
    rated.resize(std::min(rated.size(), count));
  };

  std::vector<Rated> all;
  for (int pin = 0; pin < layout.PinCount(); pin++) {
    // Pins 2r and 2r + 1 are the ends of rope r: pin 7 belongs to rope 3, and pin 7 ^ 1 = 6 is its
    // other end.
    if (layout.locked[pin] || !board.Remaining()[pin / 2]) continue;
    std::vector<Rated> ofPin;
    for (int index = 0; index < kCells; index++) {
      const Move move{layout.pins[pin], Cell::FromIndex(index)};
      if (taken[index] || !IsOffered(move.to, layout.pins[pin ^ 1])) continue;
      const Forecast forecast(board, survey, pin, move.to);
      const float length = (move.to.Flat() - move.from.Flat()).Magnitude();
      // The length merely settles near ties: 10 units of it cost 0.2, while one crossing undone is
      // worth 1.
      ofPin.push_back({move, static_cast<float>(forecast.crossingsUndone + 2 * forecast.ropesFreed) -
                                 4 * forecast.crowding - 0.02f * length});
    }
    keepBest(ofPin, kTargetsPerPin);
    // A pin's second choice is mostly its first over again, so another pin's first choice goes before it.
    if (ofPin.size() > 1) ofPin[1].promise -= 1.5f;
    all.insert(all.end(), ofPin.begin(), ofPin.end());
  }
  keepBest(all, kMovesTried);

  std::vector<Move> moves;
  for (const Rated& rated : all) moves.push_back(rated.move);
  return moves;
}

bool SamePosition(const Node& a, const Node& b) {
  return a.board.Remaining() == b.board.Remaining() && a.board.Taken() == b.board.Taken() &&
         a.distance == b.distance;
}

bool HoldsWhenSlow(const Node& parent, const Node& child) {
  Board slow = parent.board;
  slow.Play(child.moves.back(), kSlowDrag);
  return slow.Remaining() == child.board.Remaining() && DistanceFromSolved(slow) == child.distance;
}

}  // namespace

std::optional<Solution> FindSolution(const Board& board, int mostMoves) {
  std::vector<Node> beam = {{board}};
  for (int depth = 0; depth < mostMoves; depth++) {
    std::vector<Node> children;
    for (std::size_t parent = 0; parent < beam.size(); parent++) {
      for (const Move move : PromisingMoves(beam[parent])) {
        Node& child = children.emplace_back(beam[parent]);
        child.parent = parent;
        child.moves.push_back(move);
        child.board.Play(move, kQuickDrag);
        // The cells as they stand right after the move, before any rope is cleared. Pins that the
        // move clears are missing from Taken() but stay in here, so the next round does not aim at
        // their slots.
        child.busy = CellSet(beam[parent].board.Taken()).reset(move.from.Index()).set(move.to.Index());
        child.distance = DistanceFromSolved(child.board);
      }
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const Node& a, const Node& b) { return a.distance < b.distance; });

    std::vector<Node> next;
    for (Node& child : children) {
      if (next.size() == kBeamWidth) break;
      const bool known =
          std::any_of(next.begin(), next.end(), [&](const Node& kept) { return SamePosition(kept, child); });
      // The comparison comes first because it is cheap, while the slow replay runs the solver.
      if (known || !HoldsWhenSlow(beam[child.parent], child)) continue;
      if (child.board.Remaining().none()) return child.moves;
      next.push_back(std::move(child));
    }
    // The old beam has to last until here, as child.parent is an index into it.
    beam = std::move(next);
  }
  return std::nullopt;
}

}  // namespace leveltool
