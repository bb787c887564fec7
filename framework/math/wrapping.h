// Folding a number into a period or a range. `max` comes before `min` throughout.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "framework/math/common.h"
#include "framework/math/rounding.h"

namespace Vandrel::M {

enum class WrapMode {
  Oblivion,  // The value passes through unchanged.
  Clamp,
  Loop,
  PingPong,
};

// The engine's: both give 0..length, and NaN for a length of 0.
using platform::PingPong;
using platform::Repeat;

// 0 at whole periods, 1 at half periods.
VANDREL_INLINE float TriangleWave(float t, float period = 1) {
  return 1 - std::abs(2 * Frac(t / period) - 1);
}

namespace detail {

// Holds any sum or difference of two T.
template <std::signed_integral T>
using Wider = std::conditional_t<sizeof(T) < sizeof(std::int64_t), std::int64_t, __int128>;

template <class Wide>
VANDREL_INLINE Wide Remainder(Wide dividend, Wide divisor) {
  if (divisor == 0) throw platform::DivideByZeroError();
  return dividend % divisor;
}

}  // namespace detail

// 0..length - 1, also for a negative value. A length of 0 is the divide-by-zero error.
VANDREL_INLINE int Mod(int value, int length) {
  const auto rest = detail::Remainder<std::int64_t>(value, length);
  return static_cast<int>(value < 0 ? (rest + length) % length : rest);
}

// From 0 up to but not including `max`. A `max` of 0 is the divide-by-zero error, or NaN.
template <std::signed_integral T>
VANDREL_INLINE T Wrap(T value, T max) {
  const auto rest = detail::Remainder<detail::Wider<T>>(value, max);
  return static_cast<T>(rest < 0 ? rest + max : rest);
}
template <std::floating_point T>
VANDREL_INLINE T Wrap(T value, T max) {
  const T rest = std::fmod(value, max);
  return rest < 0 ? rest + max : rest;
}

// From `min` up to but not including `max`; `min` when they are equal.
template <std::signed_integral T>
VANDREL_INLINE T Wrap(T value, T max, T min) {
  if (max == min) return min;
  const auto rest = (detail::Wider<T>{value} - min) % (detail::Wider<T>{max} - min);
  return static_cast<T>(rest + (rest < 0 ? max : min));
}
template <std::floating_point T>
VANDREL_INLINE T Wrap(T value, T max, T min) {
  const T range = max - min;
  return range == 0 ? min : Wrap(value - min, range) + min;
}

// An index into `max` items.
int WrapIndex(WrapMode mode, int value, int max);
// Clamp and PingPong reach `max`; Loop stops below it.
float Wrap(WrapMode mode, int value, int max, int min);
// Clamp and PingPong reach `max` - 1, PingPong in whole steps; Loop stops below `max`.
float Wrap(WrapMode mode, float value, float max, float min);

}  // namespace Vandrel::M
