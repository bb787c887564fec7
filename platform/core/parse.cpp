/*
 * Reads numbers and booleans from text. Parse and TryParse share the Read overloads, which report
 * through std::errc: one turns a failure into an exception, the other into an empty optional.
 * Decimal text passes through ScanNumber, which settles the styles, and is then rebuilt without
 * marks for std::from_chars, which converts it and checks the range.
 */
#include "platform/core/parse.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

#include "platform/core/error.h"
#include "platform/core/number_digits.h"
#include "platform/core/text.h"

namespace platform {
namespace {

constexpr std::errc kMalformed = std::errc::invalid_argument;
constexpr std::errc kOutOfRange = std::errc::result_out_of_range;

template <class T, class... Options>
std::errc ReadAll(std::string_view text, T& value, Options... options) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, options...);
  // Text left over makes the whole malformed. A number out of range still consumes all its digits,
  // so that error comes through.
  return end == text.data() + text.size() ? error : kMalformed;
}

template <std::integral T>
std::errc ReadHex(std::string_view text, NumberStyles styles, T& value) {
  if (Allows(styles, NumberStyles::AllowLeadingWhite)) text = TrimStart(text);
  if (Allows(styles, NumberStyles::AllowTrailingWhite)) text = TrimEnd(text);
  // Read as unsigned so that the top bit is allowed: "FF" as an 8-bit signed integer is -1.
  std::make_unsigned_t<T> bits = 0;
  const std::errc error = ReadAll(text, bits, 16);
  value = static_cast<T>(bits);
  return error;
}

template <std::integral T>
std::errc Read(std::string_view text, NumberStyles styles, T& value) {
  if (Allows(styles, NumberStyles::AllowHexSpecifier)) return ReadHex(text, styles, value);
  auto number = ScanNumber(text, styles);
  if (!number) return kMalformed;
  // Lets "5.00" pass as the integer 5, while "1.5" keeps two digits against point 1 and counts as
  // out of range.
  number->DropTrailingZeros();
  // Leaves the value at the zero the callers start with. The sign is gone by now, so "-0" is
  // accepted for unsigned types too.
  if (number->IsZero()) return {};
  const bool fractional = std::ssize(number->digits) > number->point;
  // Also bounds the resize below, which a text such as "1e400000000" would otherwise turn into a
  // huge string. The exact limit is left to ReadAll.
  const bool tooLong = number->point > std::numeric_limits<T>::digits10 + 1;
  if (fractional || tooLong || (number->negative && std::is_unsigned_v<T>)) return kOutOfRange;
  // Writes out the zeros that the exponent implies: "12e2" is "12" with point 4 and becomes
  // "1200".
  number->digits.resize(number->point, '0');
  return ReadAll((number->negative ? "-" : "") + number->digits, value);
}

template <std::floating_point T>
std::errc ReadNonFinite(std::string_view word, T& value) {
  using Limits = std::numeric_limits<T>;
  // These words must match in case, and white space around them is accepted whatever the styles
  // say.
  if (word == "NaN") {
    value = Limits::quiet_NaN();
  } else if (word == "Infinity" || word == "-Infinity") {
    value = word.starts_with('-') ? -Limits::infinity() : Limits::infinity();
  } else {
    return kMalformed;
  }
  return {};
}

template <std::floating_point T>
std::errc Read(std::string_view text, NumberStyles styles, T& value) {
  const auto number = ScanNumber(text, styles);
  if (!number) return ReadNonFinite(Trim(text), value);
  // 12.5 becomes "0.1250e2". The added 0 leaves a digit after the point even when the row is
  // empty.
  const std::errc error = ReadAll("0." + number->digits + "0e" + std::to_string(number->point), value);
  // Applied after the conversion, so "-0" gives a negative zero.
  if (number->negative) value = -value;
  // Too small for the type is zero, not a failure.
  return error == kOutOfRange && number->point < 0 ? std::errc() : error;
}

}  // namespace

template <class T>
T Parse(std::string_view text, NumberStyles styles) {
  T value{};
  const std::errc error = Read(text, styles, value);
  if (error == kOutOfRange) throw OverflowError();
  if (error != std::errc()) throw FormatError();
  return value;
}

template <class T>
std::optional<T> TryParse(std::string_view text, NumberStyles styles) {
  T value{};
  return Read(text, styles, value) == std::errc() ? std::optional(value) : std::nullopt;
}

// The templates are defined only in this source file, so a type that isn't listed here fails to
// link.
#define INSTANTIATE(T)                                 \
  template T Parse<T>(std::string_view, NumberStyles); \
  template std::optional<T> TryParse<T>(std::string_view, NumberStyles)
INSTANTIATE(std::int8_t);
INSTANTIATE(std::uint8_t);
INSTANTIATE(std::int16_t);
INSTANTIATE(std::uint16_t);
INSTANTIATE(std::int32_t);
INSTANTIATE(std::uint32_t);
INSTANTIATE(std::int64_t);
INSTANTIATE(std::uint64_t);
INSTANTIATE(float);
INSTANTIATE(double);
#undef INSTANTIATE

std::optional<bool> TryParseBool(std::string_view text) {
  if (EqualsIgnoreCase(Trim(text), "true")) return true;
  if (EqualsIgnoreCase(Trim(text), "false")) return false;
  return std::nullopt;
}

}  // namespace platform
