// A guess at what a move will do, from the view from above alone. It costs a thousandth of trying the move.
#pragma once

#include "leveltool/survey.h"

namespace leveltool {

// A lifted pin takes its rope off everything that it lies over, back to the first rope that holds it down.
// From there the rope runs straight to the new slot, over whatever is in the way.
struct Forecast {
  Forecast(const Board& board, const Survey& survey, int pin, Cell target);

  int crossingsUndone = 0;  // less those made
  int ropesFreed = 0;
  bool hooksOn = false;     // the rope comes back over the one that holds it down
  bool sweepsBolt = false;  // a bolt stands between where the rope is and where it is going
  float crowding = 0;       // grows as the pin lands near a rope or its rope passes near a pin
};

}  // namespace leveltool
