/*
 * Answers the generator's questions of flat geometry, and asks the game's own landing rule whether
 * a pin may take a slot.
 */
#include "leveltool/grid.h"

#include <algorithm>

#include "game/gameplay/rope_pin.h"

namespace leveltool {
namespace {

float Area(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

bool IsOffered(Cell target, Cell partner) {
  constexpr float kUnsteadiness = 0.12f;
  for (const float dx : {-kUnsteadiness, kUnsteadiness}) {
    for (const float dz : {-kUnsteadiness, kUnsteadiness}) {
      if (!game::RopePin::MayLandAt(target.World() + Vector3(dx, 0, dz) - partner.World())) return false;
    }
  }
  return true;
}

// The floor under the division gives a segment of no length a distance too: that to `from`.
float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
  const Vector2 way = to - from;
  const float along = std::clamp(Dot(point - from, way) / std::max(way.SqrMagnitude(), 1e-9f), 0.0f, 1.0f);
  return (from + way * along - point).Magnitude();
}

bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2& point) {
  const float sideA = Area(d - c, a - c), sideB = Area(d - c, b - c);
  // A zero counts with the negatives, so past this line sideA and sideB differ and their
  // difference can divide.
  if ((sideA > 0) == (sideB > 0) || (Area(b - a, c - a) > 0) == (Area(b - a, d - a) > 0)) return false;
  point = a + (b - a) * (sideA / (sideA - sideB));
  return true;
}

}  // namespace leveltool
