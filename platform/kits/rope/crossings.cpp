/*
 * Finds where two ropes cross when projected onto the ground plane. FindCrossings copies both
 * ropes' particles and tests segment against segment: two cross when each has its ends on
 * different sides of the other's line. SumOfCrossingSigns adds up the signs of what it finds.
 */
#include "platform/kits/rope/crossings.h"

#include <cmath>

namespace platform::rope {
namespace {

// Twice the area of the triangle seen from above. Doubles keep its sign right when a particle of one rope
// lies exactly over the other, as it does on a symmetrical board.
double Turn(const Vector3& from, const Vector3& to, const Vector3& point) {
  return (double{to.x} - from.x) * (double{point.z} - from.z) -
         (double{to.z} - from.z) * (double{point.x} - from.x);
}

float FlatLength(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

}  // namespace

std::vector<Crossing> FindCrossings(const Simulation& simulation, int first, int second) {
  std::array<Vector3, kParticlesPerRope> a, b;
  simulation.CopyPositions(first, a);
  simulation.CopyPositions(second, b);
  std::vector<Crossing> crossings;
  for (int i = 1; i < kParticlesPerRope; i++) {
    double sideAfter = Turn(a[i - 1], a[i], b[0]);
    for (int j = 1; j < kParticlesPerRope; j++) {
      const double sideBefore = std::exchange(sideAfter, Turn(a[i - 1], a[i], b[j]));
      // Zero counts with the negative side, so a particle exactly on the line gives one crossing
      // and not two: sides of 1, 0, -1 change only at the first step.
      if ((sideBefore > 0) == (sideAfter > 0)) continue;
      const double start = Turn(b[j - 1], b[j], a[i - 1]), end = Turn(b[j - 1], b[j], a[i]);
      if ((start > 0) == (end > 0)) continue;

      const Vector3 wayA = a[i] - a[i - 1], wayB = b[j] - b[j - 1];
      // The sides differ, so the divisor is never zero. Sides of 3 and -1 put the crossing at 0.75
      // of the segment.
      const float shareA = static_cast<float>(start / (start - end));
      const float shareB = static_cast<float>(sideBefore / (sideBefore - sideAfter));
      const Vector3 onA = a[i - 1] + wayA * shareA, onB = b[j - 1] + wayB * shareB;
      // The difference of the two sides is the flat cross product of both segments.
      const float sine = static_cast<float>(sideAfter - sideBefore) / (FlatLength(wayA) * FlatLength(wayB));
      crossings.push_back(
          {onA, static_cast<float>(i - 1) + shareA, static_cast<float>(j - 1) + shareB, onA.y - onB.y, sine});
    }
  }
  return crossings;
}

int SumOfCrossingSigns(const Simulation& simulation, int first, int second) {
  int sum = 0;
  for (const Crossing& crossing : FindCrossings(simulation, first, second)) sum += crossing.Sign();
  return sum;
}

}  // namespace platform::rope
