// How ropes lie over and under each other when seen from above. It reads positions only, so it can check the
// solver: the signs of two ropes' crossings sum to a number that changes by one when an end passes over the
// other rope, and by two only when one rope goes through the other.
#pragma once

#include <vector>

#include "platform/kits/rope/simulation.h"

namespace platform::rope {

struct Crossing {
  Vector3 point;                  // on the first rope
  float alongFirst, alongSecond;  // in particles from each rope's head
  float rise;                     // of the first rope over the second; negative where it passes beneath
  float sine;  // of the angle between the ropes; its sign tells from which side the second comes

  int Sign() const { return (rise > 0) == (sine > 0) ? 1 : -1; }
};

// In order along the first rope.
std::vector<Crossing> FindCrossings(const Simulation& simulation, int first, int second);

int SumOfCrossingSigns(const Simulation& simulation, int first, int second);

}  // namespace platform::rope
