// The easing kinds of the tween library. Assets name them: "ease": "OutBack".
#pragma once

#include "platform/math/easing.h"

namespace platform::tween {

// Linear, and In, Out and InOut of Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic and Bounce.
enum class Ease {
#define PLATFORM_EASE_VALUE(name) name,
  PLATFORM_EASING_CURVES(PLATFORM_EASE_VALUE)
#undef PLATFORM_EASE_VALUE
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

}  // namespace platform::tween
