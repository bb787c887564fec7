// A level on the bare solver, with just enough of the game's rules to try moves out. It is a value: a search
// copies it to look ahead. What works here is only a candidate until the real scene has played it.
#pragma once

#include <array>
#include <vector>

#include "leveltool/grid.h"
#include "platform/kits/rope/simulation.h"

namespace leveltool {

// What stands where. Pins 2r and 2r + 1 are the head and the tail of rope r.
struct Layout {
  std::vector<Cell> pins;
  std::vector<bool> locked;  // by pin
  std::vector<Cell> bolts;

  int RopeCount() const { return static_cast<int>(pins.size()) / 2; }
  int PinCount() const { return static_cast<int>(pins.size()); }
};

// A set of ropes.
using RopeSet = std::bitset<kCells / 2>;

class Board {
 public:
  // Lays the ropes straight, each over those before it.
  explicit Board(Layout layout);

  const Layout& GetLayout() const { return layout_; }
  const platform::rope::Simulation& Ropes() const { return simulation_; }
  const RopeSet& Remaining() const { return remaining_; }
  CellSet Taken() const;
  int PinAt(Cell cell) const;  // -1 when there is none
  std::array<Vector2, platform::rope::kParticlesPerRope> Line(int rope) const;

  // The ropes that touch another rope or a bolt.
  RopeSet Touching() const;

  // Lifts the pin, drags it straight at `speed` units a second and sets it down.
  void Carry(Move move, float speed);
  // The pins at the move's two cells change places, the first passing over the second. Where two ropes
  // crossed this leaves them hooked, and the picture is otherwise as it was.
  void Swap(Move move);
  // Lets the ropes come to rest; false when they have not within the time.
  bool Settle(float seconds);
  // A move as the game plays it: ropes that come free are cleared.
  void Play(Move move, float speed);

 private:
  struct Way {
    int pin;
    Vector3 to;
  };

  void Glide(std::initializer_list<Way> ways, float seconds);

  Layout layout_;
  platform::rope::Simulation simulation_;
  RopeSet remaining_;
};

}  // namespace leveltool
