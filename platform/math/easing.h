// Easing curves: linear progress t in, eased progress out. Each runs from 0 at t = 0 to 1 at t = 1, and
// none clamps its argument or its result.
#pragma once

namespace platform::easing {

// Calls X(name) for every curve, in the order of the values of the easing enumerations.
// clang-format off
#define PLATFORM_EASING_CURVES(X)            \
  X(Linear)                                  \
  X(InSine)    X(OutSine)    X(InOutSine)    \
  X(InQuad)    X(OutQuad)    X(InOutQuad)    \
  X(InCubic)   X(OutCubic)   X(InOutCubic)   \
  X(InQuart)   X(OutQuart)   X(InOutQuart)   \
  X(InQuint)   X(OutQuint)   X(InOutQuint)   \
  X(InExpo)    X(OutExpo)    X(InOutExpo)    \
  X(InCirc)    X(OutCirc)    X(InOutCirc)    \
  X(InBack)    X(OutBack)    X(InOutBack)    \
  X(InElastic) X(OutElastic) X(InOutElastic) \
  X(InBounce)  X(OutBounce)  X(InOutBounce)
// clang-format on

#define PLATFORM_DECLARE_CURVE(name) float name(float t);
PLATFORM_EASING_CURVES(PLATFORM_DECLARE_CURVE)
#undef PLATFORM_DECLARE_CURVE

// These make the back curves, one-sided and two-sided, overshoot by a tenth.
inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kInOutBackOvershoot = 2.5949094f;

// sin(pi * halfTurns), taken in double precision so that every processor rounds it alike.
float SinPi(float halfTurns);

}  // namespace platform::easing
