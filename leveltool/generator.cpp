#include "leveltool/generator.h"

#include <algorithm>
#include <array>
#include <string>

#include "leveltool/layout_draft.h"
#include "leveltool/search.h"
#include "leveltool/survey.h"
#include "leveltool/tangler.h"

namespace leveltool {
namespace {

constexpr std::uint32_t kSeed = 7000;
constexpr int kFirstDrafts = 10;
constexpr int kDraftsPerRound = 2;
constexpr int kRounds = 100;
constexpr int kColours = 8;

// Small symmetrical boards are few, so a seed can repeat or mirror an earlier level. Each mention here
// moves a level on to its next seed.
constexpr std::array kReseeded = {21, 21, 41, 51, 52, 66};

std::uint32_t SeedFor(int level) {
  return kSeed * static_cast<std::uint32_t>(1 + std::count(kReseeded.begin(), kReseeded.end(), level)) +
         level;
}

// Gives each rope the colour used least so far, among those that no rope it crosses has. Ropes with few
// crossings come last, as theirs are the colours that have to be used twice.
std::vector<int> ChooseColours(const Board& board, Dice& dice) {
  const Survey survey(board);
  std::vector<int> order, colours(survey.passages.size(), -1);
  for (int rope = 0; rope < std::ssize(colours); rope++) order.push_back(rope);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return survey.passages[a].size() > survey.passages[b].size(); });

  const int firstChoice = dice.Below(kColours);
  for (const int rope : order) {
    std::array<float, kColours> cost{};
    for (int other = 0; other < std::ssize(colours); other++) {
      if (colours[other] < 0) continue;
      const auto middle = [&](int of) { return board.Line(of)[platform::rope::kParticlesPerRope / 2]; };
      cost[colours[other]] += 10 - (middle(rope) - middle(other)).Magnitude();
    }
    for (const Passage& passage : survey.passages[rope]) {
      if (colours[passage.other] >= 0) cost[colours[passage.other]] += 100;
    }
    for (int i = 0; i < kColours; i++) {
      const int colour = (firstChoice + i) % kColours;
      if (colours[rope] < 0 || cost[colour] < cost[colours[rope]]) colours[rope] = colour;
    }
  }
  return colours;
}

Board Stage(const Lesson& lesson) {
  Board board(lesson.layout);
  for (const Move move : lesson.swaps) {
    board.Settle(1);
    board.Swap(move);
  }
  board.Settle(10);
  return board;
}

}  // namespace

Design Generate(int level, const std::function<bool(const Design&)>& accept) {
  const Recipe recipe = RecipeFor(level);
  Dice dice(SeedFor(level));
  const auto tryOut = [&](const Board& board, Solution solution) -> std::optional<Design> {
    if (solution.empty()) solution = FindSolution(board, recipe.mostMoves).value_or(Solution{});
    if (std::ssize(solution) < recipe.fewestMoves) return std::nullopt;
    Design design{board, std::move(solution), ChooseColours(board, dice)};
    return accept(design) ? std::optional(std::move(design)) : std::nullopt;
  };

  if (const std::optional<Lesson> lesson = LessonFor(level)) {
    if (auto design = tryOut(Stage(*lesson), lesson->solution)) return *design;
  } else {
    // Each round adds a few drafts to the waiting ones and tries the best, so standards drop only slowly.
    std::vector<Tangle> waiting;
    for (int round = 0; round < kRounds; round++) {
      for (int i = 0; i < (round == 0 ? kFirstDrafts : kDraftsPerRound); i++) {
        if (auto tangle = TangleUp(DraftLayout(recipe, dice), recipe, dice))
          waiting.push_back(std::move(*tangle));
      }
      const auto best = std::min_element(waiting.begin(), waiting.end(),
                                         [](const Tangle& a, const Tangle& b) { return a.flaws < b.flaws; });
      const float mostFlaws = 0.3f * static_cast<float>(recipe.ropes) + 0.15f * static_cast<float>(round);
      if (best == waiting.end() || best->flaws > mostFlaws) continue;
      if (auto design = tryOut(best->board, {})) return *design;
      waiting.erase(best);
    }
  }
  throw platform::InvalidOperationError("No board was found for level " + std::to_string(level) + ".");
}

}  // namespace leveltool
