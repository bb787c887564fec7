#include "platform/core/format.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "platform/core/error.h"
#include "platform/core/number_digits.h"
#include "platform/core/parse.h"
#include "platform/core/scanner.h"

namespace platform {
namespace {

// A width comes from the format text, which must not be able to ask for gigabytes of blanks.
constexpr int kMaxWidth = 1'000'000;

template <class Integer>
std::string FormatAnyInteger(Integer value, int bytes, std::string_view pattern) {
  if (pattern.empty()) return fmt::to_string(value);
  if (const auto standard = ReadStandardPattern(pattern); standard && standard->letter == 'X') {
    const auto bits = static_cast<std::uint64_t>(value) & (~std::uint64_t{0} >> (64 - 8 * bytes));
    const std::string text = fmt::format("{:0{}x}", bits, std::max(standard->precision.value_or(1), 1));
    return standard->upperCase ? ToUpper(text) : text;
  }
  return FormatDigits(*ScanNumber(fmt::to_string(value), NumberStyles::Integer), NumberKind::Integer,
                      pattern);
}

template <class Float>
std::string FormatAnyFloat(Float value, NumberKind kind, std::string_view pattern) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return FormatDigits(*ScanNumber(fmt::to_string(value), NumberStyles::Float), kind, pattern);
}

// Reads `index[,width][:pattern]}`.
std::string FormatItem(Scanner& scanner, std::span<const FormatArgument> arguments) {
  const auto index = TryParse<std::size_t>(scanner.TakeDigits());
  const auto width =
      scanner.Take(',') ? TryParseInt(scanner.TakeWhile([](char c) { return c != ':' && c != '}'; })) : 0;
  std::string_view pattern;
  if (scanner.Take(':')) pattern = scanner.TakeWhile([](char c) { return c != '{' && c != '}'; });
  if (!index || !width || *width < -kMaxWidth || *width > kMaxWidth || !scanner.Take('}'))
    throw FormatError("A format item is malformed.");
  if (*index >= arguments.size()) throw FormatError(Format("Format item {0} has no argument.", *index));

  std::string text = arguments[*index].ToString(pattern);
  if (*width != 0) {
    const auto missing = std::abs(*width) - std::ssize(DecodeUtf8(text));
    if (missing > 0) text.insert(*width > 0 ? 0 : text.size(), missing, ' ');
  }
  return text;
}

}  // namespace

std::string detail::FormatInteger(std::int64_t value, int bytes, std::string_view pattern) {
  return FormatAnyInteger(value, bytes, pattern);
}

std::string detail::FormatInteger(std::uint64_t value, int bytes, std::string_view pattern) {
  return FormatAnyInteger(value, bytes, pattern);
}

std::string detail::FormatFloat(float value, std::string_view pattern) {
  return FormatAnyFloat(value, NumberKind::Single, pattern);
}

std::string detail::FormatFloat(double value, std::string_view pattern) {
  return FormatAnyFloat(value, NumberKind::Double, pattern);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string text;
  for (Scanner scanner(format); !scanner.AtEnd();) {
    text += scanner.TakeWhile([](char c) { return c != '{' && c != '}'; });
    if (scanner.Take('{')) {
      text += scanner.Take('{') ? "{" : FormatItem(scanner, arguments);
    } else if (scanner.Take('}')) {
      if (!scanner.Take('}')) throw FormatError("A closing brace has no opening one.");
      text += '}';
    }
  }
  return text;
}

}  // namespace platform
