// A whole number of any size.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class BigInteger {
 public:
  BigInteger(std::int64_t value = 0);
  // Decimal digits after an optional sign. Throws FormatError.
  static BigInteger Parse(std::string_view text);
  static BigInteger Pow(const BigInteger& base, unsigned exponent);

  int Sign() const;  // -1, 0 or 1.
  std::string ToString() const;

  BigInteger operator+(const BigInteger& other) const;
  BigInteger operator-(const BigInteger& other) const;
  BigInteger operator*(const BigInteger& other) const;
  bool operator==(const BigInteger& other) const { return *this <=> other == 0; }
  std::strong_ordering operator<=>(const BigInteger& other) const;

  // Declared so that a move copies too, and no value is ever left without its number.
  BigInteger(const BigInteger&) = default;
  BigInteger& operator=(const BigInteger&) = default;

 private:
  struct Number;
  explicit BigInteger(Number number);

  std::shared_ptr<const Number> number_;
};

}  // namespace platform
