/*
 * Finds overlapping boxes by narrowing them down with bit sets before measuring. Find has
 * SortIntoBins rebuild sets_ and bins_ for the boxes at hand, then intersects four sets for each
 * box and puts only the survivors through Overlap. Bit i stands for box i in every set, so the
 * tables hold just for the span they were built from.
 */
#include "platform/physics/pair_finder.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

constexpr int kBins = 64;
enum Table { kBegunX, kBegunZ, kUnendedX, kUnendedZ, kTables };

std::size_t WordsFor(std::size_t boxes) { return (boxes + 63) / 64; }

// The bins are coarse and ignore y, so this settles the pair on all three axes. Boxes that only
// touch leave a room of 0 and count.
bool Overlap(const PairFinder::Box& a, const PairFinder::Box& b) {
  const Lanes room = Lower(a.high, b.high) - Higher(a.low, b.low);
  return std::min(room[0], std::min(room[1], room[2])) >= 0;
}

}  // namespace

void PairFinder::Reserve(std::size_t boxes, std::size_t pairs) {
  sets_.reserve(kTables * kBins * WordsFor(boxes));
  bins_.reserve(boxes);
  pairs_.reserve(pairs);
}

std::uint64_t* PairFinder::Set(int table, int bin) { return &sets_[(table * kBins + bin) * words_]; }

void PairFinder::SortIntoBins(std::span<const Box> boxes) {
  Lanes low = boxes[0].low, high = boxes[0].high;
  for (const Box& box : boxes) {
    low = Lower(low, box.low);
    high = Higher(high, box.high);
  }
  // The farthest edge lands at 63.5 at most and so in bin 63, where a full 64 would index past the
  // last bin. The floor of 1 keeps a flat extent from dividing by zero.
  const Lanes scale = (kBins - 0.5f) / Higher(high - low, Lanes{1, 1, 1, 1});

  words_ = WordsFor(boxes.size());
  sets_.assign(kTables * kBins * words_, 0);
  bins_.resize(boxes.size());
  for (std::size_t i = 0; i < boxes.size(); i++) {
    const Lanes from = (boxes[i].low - low) * scale, to = (boxes[i].high - low) * scale;
    const Bins bins = bins_[i] = {static_cast<int>(from[0]), static_cast<int>(to[0]),
                                  static_cast<int>(from[2]), static_cast<int>(to[2])};
    const std::uint64_t bit = std::uint64_t{1} << (i % 64);
    Set(kBegunX, bins.lowX)[i / 64] |= bit;
    Set(kBegunZ, bins.lowZ)[i / 64] |= bit;
    Set(kUnendedX, bins.highX)[i / 64] |= bit;
    Set(kUnendedZ, bins.highZ)[i / 64] |= bit;
  }

  // Each bin takes over the bits of the one before, so a box that begins in bin 3 is also in 4 to
  // 63. The unended tables run the other way, from the last bin down.
  const std::size_t words = words_, tableSize = kBins * words;
  for (const Table table : {kBegunX, kBegunZ}) {
    std::uint64_t* set = Set(table, 0);
    for (std::size_t i = words; i < tableSize; i++) set[i] |= set[i - words];
  }
  for (const Table table : {kUnendedX, kUnendedZ}) {
    std::uint64_t* set = Set(table, 0);
    for (std::size_t i = tableSize - 1; i >= words; i--) set[i - words] |= set[i];
  }
}

std::span<const PairFinder::Pair> PairFinder::Find(std::span<const Box> boxes) {
  pairs_.clear();
  if (boxes.empty()) return pairs_;
  SortIntoBins(boxes);

  for (int a = 0; a < std::ssize(boxes); a++) {
    const std::uint64_t* begunX = Set(kBegunX, bins_[a].highX);
    const std::uint64_t* begunZ = Set(kBegunZ, bins_[a].highZ);
    const std::uint64_t* unendedX = Set(kUnendedX, bins_[a].lowX);
    const std::uint64_t* unendedZ = Set(kUnendedZ, bins_[a].lowZ);
    // Masks the first word only: a firstRival of 70 starts at word 1 with bits 0 to 5 cleared. An
    // index not past the box's own would let it pair with itself.
    std::uint64_t rivals = ~std::uint64_t{0} << (boxes[a].firstRival % 64);
    for (std::size_t word = boxes[a].firstRival / 64; word < words_; word++, rivals = ~std::uint64_t{0}) {
      std::uint64_t near = rivals & begunX[word] & begunZ[word] & unendedX[word] & unendedZ[word];
      for (; near != 0; near &= near - 1) {
        const int b = static_cast<int>(word) * 64 + std::countr_zero(near);
        if (Overlap(boxes[a], boxes[b])) pairs_.push_back({a, b});
      }
    }
  }
  return pairs_;
}

}  // namespace platform
