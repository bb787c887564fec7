// The second step: pins are carried over other ropes, as a player would, until the ropes hook and twist.
#pragma once

#include <optional>

#include "leveltool/board.h"
#include "leveltool/dice.h"
#include "leveltool/recipe.h"

namespace leveltool {

struct Tangle {
  Board board;  // asleep, with every rope in touch
  float flaws;  // lower looks better
};

// Nothing when this layout did not lead to what the recipe asks for.
std::optional<Tangle> TangleUp(const Layout& layout, const Recipe& recipe, Dice& dice);

}  // namespace leveltool
