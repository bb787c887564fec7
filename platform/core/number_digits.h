// A number as a row of decimal digits: the form through which every number type is parsed and formatted.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/parse.h"

namespace platform {

// The value is 0.<digits> x 10^point.
struct NumberDigits {
  bool negative = false;
  std::string digits;  // No leading zero, so zero has none at all.
  int point = 0;

  bool IsZero() const { return digits.empty(); }
  void DropTrailingZeros();
  // Keeps the first `count` digits, rounding halves away from zero.
  void Round(int count);
};

std::optional<NumberDigits> ScanNumber(std::string_view text, NumberStyles styles);

// A letter and up to two digits of precision, such as "F2".
struct StandardPattern {
  char letter;  // Upper case.
  bool upperCase;
  std::optional<int> precision;
};
std::optional<StandardPattern> ReadStandardPattern(std::string_view pattern);

enum class NumberKind { Integer, Single, Double, Decimal };

// Takes the patterns of format.h, except X, which needs the number's bits.
std::string FormatDigits(NumberDigits number, NumberKind kind, std::string_view pattern);

}  // namespace platform
