// Numbers from text, the same on every device: "." marks decimals and "," groups thousands.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// What a text may hold besides digits.
enum class NumberStyles {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowLeadingSign = 4,
  AllowTrailingSign = 8,
  AllowParentheses = 16,  // "(5)" is -5.
  AllowDecimalPoint = 32,
  AllowThousands = 64,
  AllowExponent = 128,
  AllowCurrencySymbol = 256,  // The generic sign, U+00A4.
  AllowHexSpecifier = 512,    // Integers only: hexadecimal digits without a prefix, read as a bit pattern.

  Integer = 7,
  Number = 111,
  Float = 167,
  FloatWithThousands = 231,
  Any = 511,
  HexNumber = 515,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
  return static_cast<NumberStyles>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr NumberStyles operator&(NumberStyles a, NumberStyles b) {
  return static_cast<NumberStyles>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool Allows(NumberStyles styles, NumberStyles flag) { return (styles & flag) == flag; }

template <class T>
inline constexpr NumberStyles kDefaultStyles =
    std::integral<T> ? NumberStyles::Integer : NumberStyles::FloatWithThousands;

// T is float, double or an integer type of 8 to 64 bits. Parse throws FormatError for a text that is no
// number and OverflowError for a number outside T's range; TryParse gives nothing for either.
// The floats also read "NaN", "Infinity" and "-Infinity".
template <class T>
T Parse(std::string_view text, NumberStyles styles = kDefaultStyles<T>);
template <class T>
std::optional<T> TryParse(std::string_view text, NumberStyles styles = kDefaultStyles<T>);

inline int ParseInt(std::string_view text) { return Parse<int>(text); }
inline std::int64_t ParseLong(std::string_view text) { return Parse<std::int64_t>(text); }
inline float ParseFloat(std::string_view text) { return Parse<float>(text); }
inline double ParseDouble(std::string_view text) { return Parse<double>(text); }

inline std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
inline std::optional<std::int64_t> TryParseLong(std::string_view text) {
  return TryParse<std::int64_t>(text);
}
inline std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }

// "true" or "false" in any case, with white space around it.
std::optional<bool> TryParseBool(std::string_view text);

}  // namespace platform
