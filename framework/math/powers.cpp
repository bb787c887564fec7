/*
 * Computes factorials, binomial coefficients and greatest common divisors in integers, with a set
 * answer for results that don't fit. Factorials come from tables built at compile time and throw
 * beyond their end, while binomials saturate.
 */
#include "framework/math/powers.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <string>

namespace Vandrel::M {
namespace {

template <class T, std::size_t kCount>
constexpr std::array<T, kCount> Factorials() {
  // The leading 1 is 0!, and each later entry multiplies the one before by its index.
  std::array<T, kCount> table{1};
  for (std::size_t n = 1; n < kCount; ++n) table[n] = table[n - 1] * static_cast<T>(n);
  return table;
}

// The sizes are the largest that fit: 12! is 479001600, but 13! overflows a 32-bit int, as 21!
// does 64 bits. One more entry would not compile, because signed overflow is not a constant
// expression.
constexpr auto factorialInt = Factorials<int, 13>();
constexpr auto factorialLong = Factorials<std::int64_t, 21>();

platform::OverflowError FactorialTooBig(std::uint32_t value, const char* advice) {
  return platform::OverflowError("The Factorial of " + std::to_string(value) +
                                 " is too big for integer representation" + advice);
}

}  // namespace

std::uint64_t BinomialCoef(std::uint32_t n, std::uint32_t k) {
  constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
  if (k > n) return 0;
  // Up to the middle of a row the coefficients only grow, so no step overflows unless the result does.
  k = std::min(k, n - k);
  unsigned __int128 result = 1;
  for (std::uint32_t i = 1; i <= k; ++i, --n) {
    // The division is exact, as the result after step i is itself a binomial coefficient. For n =
    // 5, k = 3, k becomes 2 and the result goes 5, then 5 * 4 / 2 = 10. The product needs more
    // than 64 bits even when the quotient fits.
    result = result * n / i;
    if (result > kLargest) return kLargest;
  }
  return static_cast<std::uint64_t>(result);
}

int Factorial(std::uint32_t value) {
  if (value < factorialInt.size()) return factorialInt[value];
  throw FactorialTooBig(value, value < factorialLong.size() ? ", please use FactorialLong instead" : "");
}

std::int64_t FactorialLong(std::uint32_t value) {
  if (value < factorialLong.size()) return factorialLong[value];
  throw FactorialTooBig(value, ", even unsigned longs, soooo, rip");
}

int Gcd(int a, int b) {
  constexpr int kSmallest = std::numeric_limits<int>::min();
  // std::gcd is undefined when an absolute value doesn't fit in the type, so the smallest int is
  // handled apart.
  if (a != kSmallest && b != kSmallest) return std::gcd(a, b);
  if (a == b) return kSmallest;
  // The smallest int has no absolute value, but its only factors are twos.
  const int other = std::abs(std::max(a, b));
  // Keeps the lowest set bit, the largest power of two dividing other: 12 gives 4.
  return other & -other;
}

}  // namespace Vandrel::M
