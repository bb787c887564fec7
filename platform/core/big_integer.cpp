/*
 * Does whole-number arithmetic of any size with Boost's cpp_int. Each operation builds a new
 * number and none changes an existing one, so copies of a BigInteger can share theirs.
 */
#include "platform/core/big_integer.h"

#include <boost/multiprecision/cpp_int.hpp>

#include "platform/core/error.h"
#include "platform/core/number_digits.h"

namespace platform {

// Keeps Boost out of the header. With expression templates off, a sum is a plain number, not an
// expression that refers to its operands.
struct BigInteger::Number {
  using Type =
      boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;
  Type value;
};

BigInteger::BigInteger(Number number) : number_(std::make_shared<Number>(std::move(number))) {}

BigInteger::BigInteger(std::int64_t value) : BigInteger(Number{value}) {}

BigInteger BigInteger::Parse(std::string_view text) {
  // The library's own reader would take a leading zero to mean octal.
  const auto number = ScanNumber(text, NumberStyles::Integer);
  if (!number) throw FormatError();
  // Zero returns early, so a minus sign before it is dropped.
  if (number->IsZero()) return 0;
  return BigInteger(Number{Number::Type((number->negative ? "-" : "") + number->digits)});
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned exponent) {
  return BigInteger(Number{pow(base.number_->value, exponent)});
}

int BigInteger::Sign() const { return number_->value.sign(); }

std::string BigInteger::ToString() const { return number_->value.str(); }

BigInteger BigInteger::operator+(const BigInteger& other) const {
  return BigInteger(Number{number_->value + other.number_->value});
}

BigInteger BigInteger::operator-(const BigInteger& other) const {
  return BigInteger(Number{number_->value - other.number_->value});
}

BigInteger BigInteger::operator*(const BigInteger& other) const {
  return BigInteger(Number{number_->value * other.number_->value});
}

std::strong_ordering BigInteger::operator<=>(const BigInteger& other) const {
  // Only the sign of compare's result counts, and comparing it with 0 turns that into an ordering.
  return number_->value.compare(other.number_->value) <=> 0;
}

}  // namespace platform
