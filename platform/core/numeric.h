// Integer arithmetic and conversions that are defined for every input.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace platform {

// Cuts toward zero; a value beyond the range gives the nearest end, and NaN gives 0.
template <std::integral To = int, std::floating_point From>
constexpr To SaturatingCast(From value) {
  using Limits = std::numeric_limits<To>;
  // Only NaN differs from itself. It has to be caught first, because it fails both comparisons
  // below and would reach an undefined cast.
  if (value != value) return 0;
  if (value <= static_cast<From>(Limits::min())) return Limits::min();
  // Equality matters: the greatest int becomes 2^31 as a float, one more than an int holds, so a
  // value of exactly 2^31 must stop here.
  if (value >= static_cast<From>(Limits::max())) return Limits::max();
  return static_cast<To>(value);
}

template <std::integral To = int, std::integral From>
constexpr To SaturatingCast(From value) {
  using Limits = std::numeric_limits<To>;
  // Compares by value across signedness, so -1 cast to an unsigned type gives 0.
  if (std::cmp_less(value, Limits::min())) return Limits::min();
  if (std::cmp_greater(value, Limits::max())) return Limits::max();
  return static_cast<To>(value);
}

// The sum, like the product below, can't overflow 64 bits, so only the cast back has to clamp.
constexpr int SaturatingAdd(int a, int b) { return SaturatingCast(std::int64_t{a} + b); }
constexpr int SaturatingMultiply(int a, int b) { return SaturatingCast(std::int64_t{a} * b); }

template <std::integral T>
constexpr T WrappingAdd(T a, T b) {
  // Unsigned arithmetic wraps by definition where signed overflow is undefined. The cast keeps the
  // low bits: for int, 2147483647 + 1 gives -2147483648.
  return static_cast<T>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

template <std::integral T>
constexpr T WrappingSubtract(T a, T b) {
  return static_cast<T>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

template <std::integral T>
constexpr T WrappingMultiply(T a, T b) {
  return static_cast<T>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

}  // namespace platform
