// Values as text, the same on every device: "." marks decimals and "," groups thousands.
//
//   Format("Level {0}", 7)           "Level 7"      Format("{0,4}|{0,-4}|", 7)   "   7|7   |"
//   Format("{0:00}:{1:00}", 1, 5)    "01:05"        Format("{{{0}}}", true)      "{True}"
//   ToText(0.1f)                     "0.1"          ToText(1234.5, "N2")         "1,234.50"
//
// Number patterns are a letter with an optional precision (D, E, F, G, N, P, R, X), or are drawn with
// 0 # . , % E+0, quoted text and ";" between the positive, negative and zero forms. Halves round away
// from zero. With no pattern a float gets the shortest text that reads back as the same float.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/text.h"

namespace platform {
namespace detail {

std::string FormatInteger(std::int64_t value, int bytes, std::string_view pattern);
std::string FormatInteger(std::uint64_t value, int bytes, std::string_view pattern);
std::string FormatFloat(float value, std::string_view pattern);
std::string FormatFloat(double value, std::string_view pattern);

}  // namespace detail

// A type joins in with a member ToString(pattern) or ToString(), or with a free ToString(value) in its
// own namespace. An enumeration without one gives its number; an absent value gives the empty text.
template <class T>
std::string ToText(const T& value, [[maybe_unused]] std::string_view pattern = {}) {
  if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::same_as<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::same_as<T, char16_t> || std::same_as<T, char32_t>) {
    return EncodeUtf8(value);
  } else if constexpr (std::integral<T>) {
    using Wide = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;
    return detail::FormatInteger(Wide{value}, sizeof(T), pattern);
  } else if constexpr (std::floating_point<T>) {
    return detail::FormatFloat(value, pattern);
  } else if constexpr (std::same_as<T, std::nullptr_t> || std::same_as<T, std::nullopt_t>) {
    return {};
  } else if constexpr (std::same_as<T, const char*> || std::same_as<T, char*>) {
    return value ? value : "";
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (requires { value.ToString(pattern); }) {
    if constexpr (requires { value.ToString(); }) {
      if (pattern.empty()) return value.ToString();
    }
    return value.ToString(pattern);
  } else if constexpr (requires { value.ToString(); }) {
    return std::string(value.ToString());
  } else if constexpr (requires { ToString(value); }) {
    return std::string(ToString(value));
  } else if constexpr (std::is_enum_v<T>) {
    return ToText(+static_cast<std::underlying_type_t<T>>(value), pattern);
  } else {
    static_assert(
        requires { value.has_value(); }, "Give this type a ToString.");
    return value.has_value() ? ToText(*value, pattern) : std::string();
  }
}

// A borrowed value of any type that ToText takes.
class FormatArgument {
 public:
  template <class T>
  explicit FormatArgument(const T& value)
      : value_(&value), toText_([](const void* erased, std::string_view pattern) {
          return platform::ToText(*static_cast<const T*>(erased), pattern);
        }) {}

  std::string ToString(std::string_view pattern) const { return toText_(value_, pattern); }

 private:
  const void* value_;
  std::string (*toText_)(const void*, std::string_view);
};

// Throws FormatError for an unmatched brace, a bad pattern or an index with no argument.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
  const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
  return FormatList(format, list);
}

}  // namespace platform
