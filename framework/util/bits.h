// Flag sets, single bits and the indices of a mask's set bits.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "platform/scene/layer_mask.h"

namespace platform {
class SceneObject;
}

namespace Vandrel::C {

constexpr bool ContainBits(int value, int target) { return (target & ~value) == 0; }
constexpr bool IntersectBits(int value1, int value2) { return (value1 & value2) != 0; }
constexpr void RemoveBits(int& value, int target) { value &= ~target; }

// The index of a single bit counts modulo 32, or modulo 64 for a 64-bit value. A narrower value is widened
// first: bits beyond its width can't be changed, and read as its sign.
namespace detail {
template <std::integral T>
constexpr auto BitAt(int bit) {
  return std::rotl(std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>{1}, bit);
}
}  // namespace detail

template <std::integral T>
constexpr bool GetBit(T value, int bit) {
  return (value & detail::BitAt<T>(bit)) != 0;
}

template <std::integral T>
constexpr void ReverseBit(T& value, int bit) {
  value = static_cast<T>(value ^ detail::BitAt<T>(bit));
}

template <std::integral T>
constexpr void SetBit(T& value, int bit, bool is1) {
  if (GetBit(value, bit) != is1) ReverseBit(value, bit);
}

template <std::integral T>
constexpr void SetBit0(T& value, int bit) {
  SetBit(value, bit, false);
}

template <std::integral T>
constexpr void SetBit1(T& value, int bit) {
  SetBit(value, bit, true);
}

// The indices of the set bits, lowest first: `for (int layer : BitIterator(mask))`.
class BitIterator {
 public:
  template <std::integral T>
  constexpr explicit BitIterator(T aMask) : _mMask(static_cast<std::make_unsigned_t<T>>(aMask)) {}
  constexpr explicit BitIterator(platform::LayerMask aMask) : BitIterator(aMask.value) {}

  constexpr BitIterator GetEnumerator() const { return *this; }
  constexpr int Current() const { return _mIndex; }
  constexpr bool MoveNext() {
    if (_mMask == 0) return false;
    const int skipped = std::countr_zero(_mMask);
    _mIndex += skipped + 1;
    _mMask = _mMask >> skipped >> 1;
    return true;
  }

  class Cursor;
  constexpr Cursor begin() const;
  constexpr std::default_sentinel_t end() const { return {}; }

 private:
  std::uint64_t _mMask;  // The bits above the current one.
  int _mIndex = -1;
};

class BitIterator::Cursor {
 public:
  using value_type = int;
  using difference_type = int;

  constexpr explicit Cursor(BitIterator bits) : bits_(bits) { ++*this; }

  constexpr int operator*() const { return bits_.Current(); }
  constexpr Cursor& operator++() {
    onBit_ = bits_.MoveNext();
    return *this;
  }
  constexpr void operator++(int) { ++*this; }
  constexpr bool operator==(std::default_sentinel_t) const { return !onBit_; }

 private:
  BitIterator bits_;
  bool onBit_ = false;
};

constexpr BitIterator::Cursor BitIterator::begin() const { return Cursor(*this); }

constexpr BitIterator IterateBitIndices(int aMask) { return BitIterator(aMask); }
constexpr BitIterator IterateBitIndices(platform::LayerMask aMask) { return BitIterator(aMask); }

// False for a number that is no layer.
bool Contains(platform::LayerMask mask, int layer);
bool Contains(platform::LayerMask mask, const platform::SceneObject& gameobject);

}  // namespace Vandrel::C
