// Pair kerning from an OpenType font's positioning table, which FreeType loads but does not apply.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class KerningTable {
 public:
  KerningTable() = default;
  // A table that is cut short reads as zeros, which mean no kerning.
  explicit KerningTable(std::vector<std::uint8_t> positioningTable);

  // What to add to the first glyph's advance, in font units.
  int Between(unsigned first, unsigned second) const;

 private:
  unsigned Word(std::size_t at) const;
  std::size_t Follow(std::size_t base, std::size_t field) const { return base + Word(base + field); }
  std::optional<unsigned> CoverageIndex(std::size_t coverage, unsigned glyph) const;
  unsigned ClassOf(std::size_t classes, unsigned glyph) const;
  std::optional<int> PairValue(std::size_t subtable, unsigned first, unsigned second) const;

  std::vector<std::uint8_t> bytes_;
  std::vector<std::vector<std::size_t>> lookups_;  // the offsets of each pair lookup's subtables
};

}  // namespace platform
