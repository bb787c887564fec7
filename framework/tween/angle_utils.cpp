/*
 * Wraps angles and works out where a rotation ends. Only Fast changes a destination: the shorter
 * turn between the wrapped angles is added to the origin as given, which keeps the origin's full
 * turns.
 */
#include "framework/tween/angle_utils.h"

#include <cmath>

namespace Vandrel::AngleUtils {

using platform::Vector3;

float Clamp360(float angle) {
  // 370 gives 370 - 720 = -350 and then 10; -30 stays -30 here and then becomes 330.
  const float below = angle - 360 * std::ceil(angle / 360);
  const float wrapped = below < 0 ? below + 360 : below;
  return wrapped == 360 ? 0 : wrapped;  // A tiny negative angle rounds up to a whole turn.
}

Vector3 Clamp360(Vector3 angles) { return {Clamp360(angles.x), Clamp360(angles.y), Clamp360(angles.z)}; }

Vector3 DeltaAngle(Vector3 current, Vector3 target) {
  return {platform::DeltaAngle(current.x, target.x), platform::DeltaAngle(current.y, target.y),
          platform::DeltaAngle(current.z, target.z)};
}

float GetDestinationAngle(float origin, float destination, RotationMode mode) {
  if (mode != RotationMode::Fast) return destination;
  // The sum is not wrapped again: from 350 to 10 the turn is 20, so the result is 370.
  return origin + platform::DeltaAngle(Clamp360(origin), Clamp360(destination));
}

Vector3 GetDestinationAngle(Vector3 origin, Vector3 destination, RotationMode mode) {
  if (mode != RotationMode::Fast) return destination;
  return origin + DeltaAngle(Clamp360(origin), Clamp360(destination));
}

}  // namespace Vandrel::AngleUtils
