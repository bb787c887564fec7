// The first step of making a level: straight ropes, arranged by geometry alone.
#pragma once

#include "leveltool/board.h"
#include "leveltool/dice.h"
#include "leveltool/recipe.h"

namespace leveltool {

// A readable arrangement with about the recipe's crossings. With a symmetry, ropes 2k and 2k + 1 are each
// other's image, and a last odd one is its own.
Layout DraftLayout(const Recipe& recipe, Dice& dice);

}  // namespace leveltool
