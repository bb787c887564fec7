// How the frozen dictionaries take, hash and compare their keys.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/error.h"

namespace Vandrel {

// A text key, borrowed from any kind of text. A null one is the null-reference error.
struct TextKey : std::string_view {
  TextKey(std::string_view text) : std::string_view(text) {}
  TextKey(const std::string& text) : std::string_view(text) {}
  TextKey(const char* text) : std::string_view(&platform::Deref(text)) {}
  TextKey(const std::optional<std::string>& text) : std::string_view(platform::Deref(text)) {}
};

// What a look-up takes, so that it never has to make a key.
template <class TKey>
using KeyArgument = std::conditional_t<std::is_same_v<TKey, std::string>, TextKey, const TKey&>;

namespace detail {

constexpr std::uint32_t FoldHash(std::uint64_t bits) { return static_cast<std::uint32_t>(bits ^ bits >> 32); }

// A bucket index is the low bits of a hash. The key's own bits would put keys such as the multiples of 1,024
// into a few buckets, so they are multiplied by a large odd number, and the bits taken from the middle of the
// product depend on every bit of the key.
constexpr std::uint32_t SpreadHash(std::uint32_t bits) {
  return static_cast<std::uint32_t>(bits * std::uint64_t{0x9E3779B97F4A7C15u} >> 32);
}

template <std::integral TKey>
struct IntegerKeyTraits {
  static std::uint32_t Hash(TKey key) {
    using Bits = std::make_unsigned_t<TKey>;
    const auto bits = static_cast<Bits>(key);
    return SpreadHash(sizeof(TKey) > 4 ? FoldHash(bits) : bits);
  }
};

struct TextKeyTraits {
  static std::uint32_t Hash(std::string_view key) { return FoldHash(std::hash<std::string_view>()(key)); }
};

// The standard hash of a pointer is its address, whose low bits are zero, and a bucket index is the low bits.
template <class TKey>
struct DefaultKeyTraits {
  static std::uint32_t Hash(const TKey& key) {
    return FoldHash(std::hash<TKey>()(key) * 0x9E3779B97F4A7C15u);
  }
};

template <>
struct DefaultKeyTraits<std::string> : TextKeyTraits {};

}  // namespace detail
}  // namespace Vandrel
