// An exact decimal number: a 96-bit mantissa, a sign, and 0 to 28 digits after the point.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/parse.h"

namespace platform {

struct NumberDigits;

// Digits that don't fit are rounded off; a whole part that doesn't fit throws OverflowError.
class Decimal {
 public:
  constexpr Decimal() = default;
  template <std::integral T>
  constexpr Decimal(T value) : low_(static_cast<std::uint64_t>(value)), negative_(value < T{}) {
    if (negative_) low_ = -low_;
  }
  // These keep the digits their argument can vouch for, 7 and 15, so that 0.1f gives exactly 0.1.
  explicit Decimal(float value);
  explicit Decimal(double value);

  static Decimal Parse(std::string_view text, NumberStyles styles = NumberStyles::Number);

  float ToSingle() const;
  double ToDouble() const;
  // To a whole number, halves to the even one.
  Decimal Round() const;
  // Rounds, then throws OverflowError outside T's range.
  template <std::integral T>
  T ToInteger() const {
    return platform::Parse<T>(Round().ToString());
  }
  // Trailing zeros count: "1.50" reads and prints as 1.50, though it equals 1.5.
  std::string ToString(std::string_view pattern = {}) const;

  // Throws DivideByZeroError.
  Decimal operator/(const Decimal& divisor) const;
  bool operator==(const Decimal& other) const { return *this <=> other == 0; }
  std::weak_ordering operator<=>(const Decimal& other) const;

 private:
  using Wide = unsigned __int128;

  Decimal(Wide mantissa, int scale, bool negative);
  static Decimal FromDigits(const NumberDigits& number);
  Wide Mantissa() const { return Wide{high_} << 64 | low_; }
  NumberDigits Digits() const;

  std::uint64_t low_ = 0;
  std::uint32_t high_ = 0;
  std::uint8_t scale_ = 0;
  bool negative_ = false;  // Never set for zero.
};

}  // namespace platform
