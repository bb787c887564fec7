/*
 * Compiles the function-based tweeners once for each tweenable type, and supplies the shared
 * interpolators for Euler angles.
 */
#include "framework/tween/tweener.h"

namespace Vandrel {

using namespace platform;

// Every mode but Fast gets the Beyond360 one. Both are static because a tweener keeps just a
// reference to its interpolator.
const Vector3RotationInterpolator& AngleInterpolator(RotationMode mode) {
  static const Vector3RotationInterpolator fast(RotationMode::Fast), plain(RotationMode::Beyond360);
  return mode == RotationMode::Fast ? fast : plain;
}

// Matches the extern declarations in the header, which stop other sources from instantiating these
// themselves.
#define INSTANTIATE(name, type) template class TweenerWith<type, FunctionAccess<type>>;
VANDREL_TWEENABLE_TYPES(INSTANTIATE)

Vector3RotationTweener::Vector3RotationTweener(Getter currValueGetter, Setter setter, Getter finalValueGetter,
                                               RotationMode rotationMode, float duration,
                                               Validation validation)
    : TweenerWith(
          {std::move(currValueGetter), std::move(setter), std::move(finalValueGetter), std::move(validation)},
          duration, AngleInterpolator(rotationMode)) {}

}  // namespace Vandrel
