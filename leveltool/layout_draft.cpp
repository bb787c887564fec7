/*
 * Finds an arrangement of straight ropes by random search. Pins 2r and 2r + 1 are the ends of rope
 * r. From pins thrown anywhere, it moves or swaps them, scores the result as a sum of penalties,
 * and keeps it if the score is within a shrinking allowance. Pins and bolts are placed through two
 * helpers that also place the images, so a symmetry holds at each step. Locks are dealt once,
 * after the search.
 */
#include "leveltool/layout_draft.h"

#include <algorithm>
#include <cmath>

#include "leveltool/survey.h"

namespace leveltool {
namespace {

constexpr int kTriesPerRope = 1500;
constexpr float kShortestRope = 2.2f;
// Far above the largest allowance, 3, so a change that does nothing but add a shared slot is
// refused.
constexpr float kSharedSlotCost = 50;

// Puts a pin in a cell, and the pin that mirrors it in the cell's image.
void Place(Layout& layout, int pin, Cell cell, Symmetry symmetry) {
  layout.pins[pin] = cell;
  if (symmetry == Symmetry::None) return;
  // Pins 0 and 2 are a pair, as are 1 and 3. With 3 ropes, pin 4 would pair with 6, which is past
  // the end, so its image is pin 5, the rope's other end.
  const bool ownImage = (pin ^ 2) >= layout.PinCount();
  layout.pins[ownImage ? pin ^ 1 : pin ^ 2] = Image(cell, symmetry);
}

void PlaceBolts(Layout& layout, Symmetry symmetry, Dice& dice) {
  for (std::size_t i = 0; i < layout.bolts.size(); i++) {
    Cell& bolt = layout.bolts[i];
    // Keeps off the board's outermost slots: x is from -1 to 1, z from -2 to 2.
    bolt = {dice.Below(kColumns - 2) - 1, dice.Below(kRows - 2) - 2};
    if (symmetry == Symmetry::None) continue;
    if (i % 2 == 1) {
      bolt = Image(layout.bolts[i - 1], symmetry);
    } else if (i + 1 == layout.bolts.size()) {
      // A bolt without a partner must be its own image: on the middle column for a mirror, in the
      // centre for a half turn.
      bolt = {0, symmetry == Symmetry::Mirror ? bolt.z : 0};
    }
  }
}

float Flaws(const Layout& layout, const Recipe& recipe) {
  std::vector<Cell> standing = layout.pins;
  standing.insert(standing.end(), layout.bolts.begin(), layout.bolts.end());
  CellSet taken;
  for (const Cell cell : standing) taken.set(cell.Index());
  float flaws = kSharedSlotCost * static_cast<float>(standing.size() - taken.count()) + Imbalance(layout);

  int crossings = 0;
  std::vector<Vector2> points;
  for (int rope = 0; rope < layout.RopeCount(); rope++) {
    const Vector2 head = layout.pins[2 * rope].Flat(), tail = layout.pins[2 * rope + 1].Flat();
    flaws += 3 * Shortfall((tail - head).Magnitude(), kShortestRope);
    for (int i = 0; i < std::ssize(standing); i++) {
      // Bolts follow the pins in the list, so their i / 2 is past the last rope and none is
      // skipped.
      if (i / 2 != rope)
        flaws += 5 * Shortfall(DistanceToSegment(standing[i].Flat(), head, tail), kRoomRoundPin);
    }

    points.clear();
    for (int other = 0; other < layout.RopeCount(); other++) {
      const Vector2 from = layout.pins[2 * other].Flat(), to = layout.pins[2 * other + 1].Flat();
      Vector2 point;
      if (other == rope || !SegmentsCross(head, tail, from, to, point)) continue;
      const float cosine = Dot((tail - head).Normalized(), (to - from).Normalized());
      flaws += Shortfall(std::sqrt(std::max(0.0f, 1 - cosine * cosine)), kLeastSine);
      for (const Vector2 end : {head, tail}) flaws += Shortfall((point - end).Magnitude(), kPinToCrossing);
      for (const Vector2 earlier : points)
        flaws += Shortfall((point - earlier).Magnitude(), kRoomBetweenCrossings);
      points.push_back(point);
    }
    crossings += static_cast<int>(points.size());
    flaws += points.empty() ? 5 : points.size() == 1 ? 0.3f : 0;
  }
  // Both ropes of a crossing have counted it, hence the doubled target.
  return flaws + 0.4f * static_cast<float>(std::abs(crossings - 2 * recipe.crossings));
}

// Locks one pin each of some ropes, from the top of the pile down, where a lock is felt first.
void LockPins(Layout& layout, const Recipe& recipe, Dice& dice) {
  layout.locked.assign(layout.pins.size(), false);
  const bool paired = recipe.symmetry != Symmetry::None;
  // With a symmetry, locks go to both ropes of a pair at the same end, which makes them images. Of
  // 5 ropes, the odd one, 4, is passed over, and 3 and 2 are locked.
  const int top = layout.RopeCount() - 1 - (paired ? layout.RopeCount() % 2 : 0);
  int end = 0;
  for (int i = 0; i < recipe.lockedPins; i++) {
    if (!paired || i % 2 == 0) end = dice.Below(2);
    layout.locked[2 * (top - i) + end] = true;
  }
}

}  // namespace

Layout DraftLayout(const Recipe& recipe, Dice& dice) {
  Layout layout;
  layout.pins.resize(2 * recipe.ropes);
  layout.bolts.resize(recipe.bolts);
  for (int pin = 0; pin < layout.PinCount(); pin++) Place(layout, pin, dice.AnyCell(), recipe.symmetry);
  PlaceBolts(layout, recipe.symmetry, dice);

  // Threshold accepting: a change for the worse is taken while it is within an allowance that shrinks to
  // nothing.
  float flaws = Flaws(layout, recipe);
  const int tries = kTriesPerRope * recipe.ropes;
  for (int i = 0; i < tries; i++) {
    Layout changed = layout;
    const int pin = dice.Below(layout.PinCount());
    const Cell cell = dice.AnyCell();
    if (const auto there = std::find(layout.pins.begin(), layout.pins.end(), cell);
        there != layout.pins.end()) {
      Place(changed, static_cast<int>(there - layout.pins.begin()), layout.pins[pin], recipe.symmetry);
    }
    Place(changed, pin, cell, recipe.symmetry);
    if (dice.Below(20) == 0) PlaceBolts(changed, recipe.symmetry, dice);

    const float allowance = 3 * static_cast<float>(tries - i) / static_cast<float>(tries);
    // The last layout taken is the one returned, even if an earlier one scored better.
    if (const float changedFlaws = Flaws(changed, recipe); changedFlaws <= flaws + allowance) {
      layout = std::move(changed);
      flaws = changedFlaws;
    }
  }
  LockPins(layout, recipe, dice);
  return layout;
}

}  // namespace leveltool
