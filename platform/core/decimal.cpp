/*
 * Keeps a number as an integer mantissa over a power of ten, and does much of its work on decimal
 * digits. Floating-point input, parsed text and quotients meet in FromDigits, which rounds off
 * excess digits and throws if the whole part doesn't fit. Digits goes the other way, for printing
 * and comparing.
 */
#include "platform/core/decimal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/core/error.h"
#include "platform/core/number_digits.h"

namespace platform {
namespace {

constexpr int kMaxScale = 28;
constexpr int kMaxDigits = 29;
constexpr int kMantissaBits = 96;

NumberDigits SignificantDigits(double value, int count) {
  if (!std::isfinite(value)) throw OverflowError();
  NumberDigits number = *ScanNumber(fmt::format("{:.{}e}", value, count - 1), NumberStyles::Float);
  // Otherwise 0.1f, written with seven digits, would become 0.1000000 instead of 0.1.
  number.DropTrailingZeros();
  return number;
}

}  // namespace

Decimal::Decimal(float value) : Decimal(FromDigits(SignificantDigits(value, 7))) {}

Decimal::Decimal(double value) : Decimal(FromDigits(SignificantDigits(value, 15))) {}

// The mantissa must already fit in 96 bits. Zero drops its sign because comparison looks at the
// sign first and would put -0 below 0.
Decimal::Decimal(Wide mantissa, int scale, bool negative)
    : low_(static_cast<std::uint64_t>(mantissa)),
      high_(static_cast<std::uint32_t>(mantissa >> 64)),
      scale_(static_cast<std::uint8_t>(scale)),
      negative_(negative && mantissa != 0) {}

Decimal Decimal::FromDigits(const NumberDigits& number) {
  if (number.IsZero() || number.point < -kMaxScale) return {};
  const int decimals = std::clamp(static_cast<int>(number.digits.size()) - number.point, 0, kMaxScale);
  // 29 digits may still exceed 96 bits: 8 with 28 decimals needs 8e28, above the limit of about
  // 7.9e28, so it is kept with 27. Each pass rounds the original digits again, so roundings don't
  // pile up.
  for (int scale = std::min(decimals, kMaxDigits - number.point); scale >= 0; --scale) {
    NumberDigits rounded = number;
    rounded.Round(number.point + scale);
    rounded.digits.resize(rounded.point + scale, '0');
    Wide mantissa = 0;
    for (const char digit : rounded.digits) mantissa = mantissa * 10 + (digit - '0');
    if (mantissa >> kMantissaBits == 0) return Decimal(mantissa, scale, number.negative);
  }
  throw OverflowError();
}

NumberDigits Decimal::Digits() const {
  const std::string digits = Mantissa() == 0 ? "" : fmt::to_string(Mantissa());
  return {negative_, digits, static_cast<int>(digits.size()) - scale_};
}

Decimal Decimal::Parse(std::string_view text, NumberStyles styles) {
  const auto number = ScanNumber(text, styles);
  if (!number) throw FormatError();
  return FromDigits(*number);
}

float Decimal::ToSingle() const { return ParseFloat(ToString()); }

double Decimal::ToDouble() const { return ParseDouble(ToString()); }

// Works on the magnitude: 2.5 leaves a rest of exactly half and an even 2, so it stays 2, while
// 3.5 goes to 4.
Decimal Decimal::Round() const {
  Wide unit = 1;
  for (int i = 0; i < scale_; ++i) unit *= 10;
  const Wide whole = Mantissa() / unit;
  const Wide twiceTheRest = Mantissa() % unit * 2;
  return Decimal(whole + (twiceTheRest > unit || (twiceTheRest == unit && whole % 2 == 1)), 0, negative_);
}

std::string Decimal::ToString(std::string_view pattern) const {
  return FormatDigits(Digits(), NumberKind::Decimal, pattern);
}

Decimal Decimal::operator/(const Decimal& divisor) const {
  const Wide by = divisor.Mantissa();
  if (by == 0) throw DivideByZeroError();

  // Long division, until it comes out even or has one digit more than can be kept.
  Wide quotient = Mantissa() / by;
  // May be negative: 1 / 0.01 gives quotient 1 at scale -2, which is 100. 1 / 8 runs three steps
  // to 125 at scale 3, which is 0.125.
  int scale = scale_ - divisor.scale_;
  for (Wide rest = Mantissa() % by; rest != 0 && quotient >> (kMantissaBits + 4) == 0; ++scale) {
    quotient = quotient * 10 + rest * 10 / by;
    rest = rest * 10 % by;
  }
  if (quotient == 0) return {};
  const std::string digits = fmt::to_string(quotient);
  return FromDigits({negative_ != divisor.negative_, digits, static_cast<int>(digits.size()) - scale});
}

std::weak_ordering Decimal::operator<=>(const Decimal& other) const {
  // With trailing zeros gone and the point equal, comparing digits as text orders them by value:
  // "15" is above "125", as 1.5 is above 1.25. The leading flag puts zero below other magnitudes.
  const auto magnitude = [](const Decimal& value) {
    NumberDigits number = value.Digits();
    number.DropTrailingZeros();
    return std::tuple(!number.IsZero(), number.point, number.digits);
  };
  if (negative_ != other.negative_) return other.negative_ <=> negative_;
  return negative_ ? magnitude(other) <=> magnitude(*this) : magnitude(*this) <=> magnitude(other);
}

}  // namespace platform
