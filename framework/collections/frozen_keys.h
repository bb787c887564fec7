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

template <std::integral TKey>
struct IntegerKeyTraits {
  static std::uint32_t Hash(TKey key) {
    return sizeof(TKey) > 4 ? FoldHash(static_cast<std::uint64_t>(key)) : static_cast<std::uint32_t>(key);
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
