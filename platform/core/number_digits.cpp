/*
 * Turns text into a sign, a row of digits and the place of the decimal point, and rounds such
 * rows. The scanner makes one pass from left to right: leading marks in any order, the mantissa,
 * an exponent, then trailing marks, after which the text must be used up. The flags for sign,
 * currency and parentheses are shared by both mark loops, so a mark taken in front is refused
 * behind.
 */
#include "platform/core/number_digits.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/scanner.h"

namespace platform {
namespace {

// Far beyond any number type's range, and far from overflowing an int.
constexpr std::int64_t kMaxPoint = 500'000'000;
constexpr std::string_view kCurrencySymbol = "\u00A4";

class NumberScanner {
 public:
  NumberScanner(std::string_view text, NumberStyles styles) : scanner_(text), styles_(styles) {}

  std::optional<NumberDigits> Scan() {
    while (TakeLeadingMark()) {
    }
    if (!TakeMantissa() || !TakeExponent()) return std::nullopt;
    while (TakeTrailingMark()) {
    }
    if (!scanner_.AtEnd() || inParentheses_) return std::nullopt;
    number_.point = static_cast<int>(std::clamp(point_, -kMaxPoint, kMaxPoint));
    return number_;
  }

 private:
  using enum NumberStyles;

  bool May(NumberStyles flag) const { return Allows(styles_, flag); }

  bool TakeLeadingMark() {
    // The parenthesis counts as the sign, so "(-5)" and "-(5)" both fail.
    if (May(AllowParentheses) && !hasSign_ && scanner_.Take('('))
      return inParentheses_ = hasSign_ = number_.negative = true;
    // After a sign, white space is taken only once the currency symbol has been read: "- 5" fails,
    // while a sign, the symbol, a space and 5 pass.
    const bool whiteAllowed = May(AllowLeadingWhite) && (!hasSign_ || hasCurrency_);
    return (whiteAllowed && scanner_.TakeWhiteSpace()) || (May(AllowLeadingSign) && TakeSign()) ||
           TakeCurrency();
  }

  bool TakeTrailingMark() {
    if (inParentheses_ && scanner_.Take(')')) {
      inParentheses_ = false;
      return true;
    }
    return (May(AllowTrailingWhite) && scanner_.TakeWhiteSpace()) || (May(AllowTrailingSign) && TakeSign()) ||
           TakeCurrency();
  }

  bool TakeSign() {
    if (hasSign_) return false;
    number_.negative = scanner_.Take('-');
    return hasSign_ = number_.negative || scanner_.Take('+');
  }

  bool TakeCurrency() {
    if (hasCurrency_ || !May(AllowCurrencySymbol)) return false;
    return hasCurrency_ = scanner_.TakeIgnoreCase(kCurrencySymbol);
  }

  bool TakeMantissa() {
    std::string& digits = number_.digits;
    digits = scanner_.TakeDigits();
    while (!digits.empty() && May(AllowThousands) && scanner_.Take(',')) digits += scanner_.TakeDigits();
    point_ = std::ssize(digits);
    if (May(AllowDecimalPoint) && scanner_.Take('.')) digits += scanner_.TakeDigits();
    if (digits.empty()) return false;

    // For "0.05" the row is "005" with point 1; dropping two zeros leaves "5" with point -1, that
    // is 0.5 x 10^-1. A row of zeros finds no other digit, so the minimum makes it empty.
    const std::size_t leadingZeros = std::min(digits.find_first_not_of('0'), digits.size());
    digits.erase(0, leadingZeros);
    point_ -= static_cast<std::int64_t>(leadingZeros);
    return true;
  }

  bool TakeExponent() {
    // Having no exponent is a success, but an "e" without digits after it fails the whole scan.
    if (!May(AllowExponent) || !scanner_.TakeIgnoreCase("e")) return true;
    const bool negative = !scanner_.Take('+') && scanner_.Take('-');
    const std::string_view digits = scanner_.TakeDigits();
    std::int64_t exponent = 0;
    // Capping at every step keeps an exponent of any length from overflowing.
    for (const char digit : digits) exponent = std::min(exponent * 10 + (digit - '0'), kMaxPoint);
    point_ += negative ? -exponent : exponent;
    return !digits.empty();
  }

  Scanner scanner_;
  NumberStyles styles_;
  NumberDigits number_;
  std::int64_t point_ = 0;
  bool hasSign_ = false;
  bool hasCurrency_ = false;
  bool inParentheses_ = false;
};

}  // namespace

void NumberDigits::DropTrailingZeros() {
  // When no other digit is found, npos + 1 wraps to 0 and the whole row goes. Zero then also loses
  // its sign and point, so it has a single form.
  digits.erase(digits.find_last_not_of('0') + 1);
  if (IsZero()) *this = {};
}

void NumberDigits::Round(int count) {
  if (count < std::ssize(digits)) {
    const bool up = count >= 0 && digits[count] >= '5';
    digits.resize(std::max(count, 0));
    if (up) {
      // The carry drops the nines at the end and raises the digit before them. When only nines
      // were kept, a new digit goes in front: 0.9996 rounded to 3 digits becomes "1" with point 1,
      // which is 1.
      digits.erase(digits.find_last_not_of('9') + 1);
      if (digits.empty()) {
        digits += '0';
        ++point;
      }
      ++digits.back();
    }
  }
  DropTrailingZeros();
}

std::optional<NumberDigits> ScanNumber(std::string_view text, NumberStyles styles) {
  return NumberScanner(text, styles).Scan();
}

}  // namespace platform
