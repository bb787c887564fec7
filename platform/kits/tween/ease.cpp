/*
 * Looks the curve up in a table made from the list that makes the enum, so values serve as
 * indices.
 */
#include "platform/kits/tween/ease.h"

#include "platform/core/error.h"

namespace platform::tween {

float Evaluate(Ease ease, float t) {
#define CURVE(name) easing::name,
  static constexpr float (*kCurves[])(float) = {PLATFORM_EASING_CURVES(CURVE)};
  return At(kCurves, static_cast<int>(ease))(t);
}

}  // namespace platform::tween
