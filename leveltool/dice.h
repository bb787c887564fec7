// Random choices that are the same with every compiler, which the standard distributions are not.
#pragma once

#include <cstdint>
#include <random>

#include "leveltool/grid.h"

namespace leveltool {

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}

  int Below(int count) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(count)); }
  Cell AnyCell() { return Cell::FromIndex(Below(kCells)); }

 private:
  std::mt19937 engine_;
};

}  // namespace leveltool
