// The broad phase: which boxes of different bodies overlap.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/lanes.h"

namespace platform {

// Cuts the x and z axes into bins and keeps, for each bin, a bit set of the boxes that begin at or before it
// and one of those that end at or after it. A box's neighbours are the intersection of four such sets, so the
// cost does not depend on how long or how crowded the boxes are.
class PairFinder {
 public:
  struct Box {
    Lanes low, high;
    int firstRival;  // the box is paired only with boxes from this index on
  };
  struct Pair {
    int a, b;
  };

  void Reserve(std::size_t boxes, std::size_t pairs);

  // The overlapping pairs in ascending order, valid until the next call.
  std::span<const Pair> Find(std::span<const Box> boxes);

 private:
  struct Bins {
    int lowX, highX, lowZ, highZ;
  };

  void SortIntoBins(std::span<const Box> boxes);
  std::uint64_t* Set(int table, int bin);

  std::size_t words_ = 0;
  std::vector<std::uint64_t> sets_;
  std::vector<Bins> bins_;
  std::vector<Pair> pairs_;
};

}  // namespace platform
