/*
 * Looks up how far a pair of glyphs should be moved together or apart. The constructor walks the
 * table once and keeps the offsets of the pair subtables; Between then reads the values straight
 * from the bytes for each query. Every read goes through Word, which yields zero past the end, so
 * a bad offset ends in empty counts rather than a stray read.
 */
#include "platform/ui/kerning.h"

#include <bit>
#include <utility>

namespace platform {
namespace {

constexpr unsigned kPairLookup = 2;
constexpr unsigned kAdvanceBit = 4;  // a value record holds one word for each bit of its format
constexpr std::size_t kRangeSize = 6;

}  // namespace

KerningTable::KerningTable(std::vector<std::uint8_t> positioningTable) : bytes_(std::move(positioningTable)) {
  // The header keeps the offset of the lookup list at byte 8. Offsets count from the start of the
  // structure that holds them, which is what Follow adds.
  const std::size_t list = Follow(0, 8);
  for (unsigned i = 0; i < Word(list); ++i) {
    const std::size_t lookup = Follow(list, 2 + 2 * i);
    if (Word(lookup) != kPairLookup) continue;
    auto& subtables = lookups_.emplace_back();
    for (unsigned j = 0; j < Word(lookup + 4); ++j) subtables.push_back(Follow(lookup, 6 + 2 * j));
  }
}

int KerningTable::Between(unsigned first, unsigned second) const {
  int total = 0;
  for (const auto& subtables : lookups_) {
    for (const std::size_t subtable : subtables) {
      if (const auto value = PairValue(subtable, first, second)) {
        total += *value;
        // Within a lookup the first subtable with a value settles the pair, even if that value is
        // zero; separate lookups add up.
        break;
      }
    }
  }
  return total;
}

unsigned KerningTable::Word(std::size_t at) const {
  return at + 1 < bytes_.size() ? bytes_[at] * 256u + bytes_[at + 1] : 0;
}

std::optional<unsigned> KerningTable::CoverageIndex(std::size_t coverage, unsigned glyph) const {
  const bool isList = Word(coverage) == 1;
  for (unsigned i = 0; i < Word(coverage + 2); ++i) {
    if (isList) {
      if (Word(coverage + 4 + 2 * i) == glyph) return i;
    } else if (const std::size_t range = coverage + 4 + kRangeSize * i;
               glyph >= Word(range) && glyph <= Word(range + 2)) {
      // A range holds its first glyph, its last glyph and the index of the first: for 10 to 19
      // starting at index 5, glyph 12 gets 7.
      return Word(range + 4) + glyph - Word(range);
    }
  }
  return std::nullopt;
}

unsigned KerningTable::ClassOf(std::size_t classes, unsigned glyph) const {
  if (Word(classes) == 1) {
    // A glyph below the first one wraps round to a huge index, fails the test and falls into class
    // 0, like any glyph not listed.
    const unsigned index = glyph - Word(classes + 2);
    return index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
  }
  for (unsigned i = 0; i < Word(classes + 2); ++i) {
    const std::size_t range = classes + 4 + kRangeSize * i;
    if (glyph >= Word(range) && glyph <= Word(range + 2)) return Word(range + 4);
  }
  return 0;
}

std::optional<int> KerningTable::PairValue(std::size_t subtable, unsigned first, unsigned second) const {
  const auto covered = CoverageIndex(Follow(subtable, 2), first);
  const unsigned format = Word(subtable + 4);
  if (!covered || !(format & kAdvanceBit)) return std::nullopt;
  // Each pair carries a value record for both glyphs, and both have to be stepped over although
  // only the first is read.
  const std::size_t recordSize = 2 * (std::popcount(format) + std::popcount(Word(subtable + 6)));
  const auto advanceIn = [&](std::size_t record) {
    // The words for lower bits come first: in format 5 the advance is the second word. The cast
    // restores the sign, so 0xFFCE reads as -50.
    return static_cast<std::int16_t>(Word(record + 2 * std::popcount(format & (kAdvanceBit - 1))));
  };

  if (Word(subtable) == 1) {  // pairs listed glyph by glyph
    const std::size_t pairs = Follow(subtable, 10 + 2 * *covered);
    for (unsigned i = 0; i < Word(pairs); ++i) {
      const std::size_t pair = pairs + 2 + (2 + recordSize) * i;
      if (Word(pair) == second) return advanceIn(pair + 2);
    }
    // No value, as opposed to zero, lets Between go on to the next subtable.
    return std::nullopt;
  }
  const std::size_t row = ClassOf(Follow(subtable, 8), first);
  const std::size_t column = ClassOf(Follow(subtable, 10), second);
  // The class grid is stored row by row, with its column count at byte 14 and its records from
  // byte 16.
  return advanceIn(subtable + 16 + recordSize * (row * Word(subtable + 14) + column));
}

}  // namespace platform
