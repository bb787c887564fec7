// Angle arithmetic for rotation tweens, in degrees.
#pragma once

#include "platform/math/vector.h"

namespace Vandrel {

enum class RotationMode {
  Fast,       // Each angle takes the shorter way.
  Beyond360,  // Angles are plain numbers, so 720 is two turns.
};

namespace AngleUtils {

// Wraps into 0 up to but not including 360.
float Clamp360(float angle);
platform::Vector3 Clamp360(platform::Vector3 angles);

// The shorter turn about each axis, above -180 and up to 180.
platform::Vector3 DeltaAngle(platform::Vector3 current, platform::Vector3 target);

// With Fast, the angle equivalent to `destination` that lies within half a turn of `origin`.
float GetDestinationAngle(float origin, float destination, RotationMode mode);
platform::Vector3 GetDestinationAngle(platform::Vector3 origin, platform::Vector3 destination,
                                      RotationMode mode);

}  // namespace AngleUtils
}  // namespace Vandrel
