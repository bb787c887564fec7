// The board's slots, and the flat geometry that the generator reasons with. A Vector2 here is (x, z).
#pragma once

#include <bitset>
#include <vector>

#include "platform/math/vector.h"

namespace leveltool {

using platform::Vector2;
using platform::Vector3;

inline constexpr int kColumns = 5, kRows = 7, kCells = kColumns * kRows;

// A slot, by its world coordinates.
struct Cell {
  int x = 0, z = 0;

  static constexpr Cell FromIndex(int index) {
    return {index % kColumns - kColumns / 2, index / kColumns - kRows / 2};
  }
  constexpr int Index() const { return (z + kRows / 2) * kColumns + x + kColumns / 2; }
  constexpr Vector2 Flat() const { return {static_cast<float>(x), static_cast<float>(z)}; }
  constexpr Vector3 World() const { return {static_cast<float>(x), 0, static_cast<float>(z)}; }
  constexpr bool operator==(const Cell&) const = default;
};

using CellSet = std::bitset<kCells>;

struct Move {
  Cell from, to;
  constexpr bool operator==(const Move&) const = default;
};

using Solution = std::vector<Move>;

enum class Symmetry { None, Mirror, HalfTurn };

constexpr Cell Image(Cell cell, Symmetry symmetry) {
  if (symmetry == Symmetry::None) return cell;
  return {-cell.x, symmetry == Symmetry::Mirror ? cell.z : -cell.z};
}

constexpr Vector2 Flat(const Vector3& point) { return {point.x, point.z}; }

// Whether the game offers `target` to a pin whose partner stands at `partner`, even to a slightly unsteady
// hand.
bool IsOffered(Cell target, Cell partner);

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to);

// Sets `point` when the segments a-b and c-d cross.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2& point);

// 0 for a value that reaches the wanted one, rising to 1 as it falls to nothing.
constexpr float Shortfall(float value, float wanted) { return value >= wanted ? 0 : 1 - value / wanted; }

}  // namespace leveltool
