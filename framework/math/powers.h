// Roots, powers, logarithms and the integer functions. Apart from square roots, the real functions are
// evaluated in double and narrowed.
#pragma once

#include <cmath>
#include <cstdint>

#include "framework/math/common.h"

namespace Vandrel::M {

VANDREL_INLINE float Sqrt(float value) { return std::sqrt(value); }
template <FloatVector V>
VANDREL_INLINE V Sqrt(V v) {
  return PerComponent([](float c) { return Sqrt(c); }, v);
}

VANDREL_INLINE float Pow(float value, float exponent) {
  return static_cast<float>(std::pow(double{value}, double{exponent}));
}
VANDREL_INLINE float Cbrt(float value) { return value < 0 ? -Pow(-value, 1.0f / 3) : Pow(value, 1.0f / 3); }
VANDREL_INLINE float Exp(float power) { return static_cast<float>(std::exp(double{power})); }
VANDREL_INLINE float Log(float value) { return static_cast<float>(std::log(double{value})); }
VANDREL_INLINE float Log(float value, float base) {
  return static_cast<float>(std::log(double{value}) / std::log(double{base}));
}
VANDREL_INLINE float Log10(float value) { return static_cast<float>(std::log10(double{value})); }

// Exact whenever it fits in 64 bits; otherwise the largest value.
std::uint64_t BinomialCoef(std::uint32_t n, std::uint32_t k);
// The overflow error above 12 and above 20.
int Factorial(std::uint32_t value);
std::int64_t FactorialLong(std::uint32_t value);
// Never negative, except that two smallest ints give the smallest int.
int Gcd(int a, int b);

}  // namespace Vandrel::M
