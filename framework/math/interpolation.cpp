/*
 * Advances a value one step along a damped spring, keeping its velocity in the caller's variable
 * between calls. The shorter overload only supplies the engine's frame time.
 */
#include "framework/math/interpolation.h"

#include "platform/scene/time.h"

namespace Vandrel::M {

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float s = omega * deltaTime;
  const float decay = 1 / (1 + s + 0.48f * s * s + 0.235f * s * s * s);  // about e^-s
  const float maxChange = maxSpeed * smoothTime;
  // Only the gap driving the spring is capped: with maxSpeed 2 and smoothTime 0.5, a gap of 10
  // counts as 1.
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float drift = (currentVelocity + omega * change) * deltaTime;
  const float output = (current - change) + (change + drift) * decay;

  // A step that would cross the target lands on it, and the zeroed velocity keeps the next call
  // from overshooting.
  if ((target - current > 0) == (output > target)) {
    currentVelocity = 0;
    return target;
  }
  currentVelocity = (currentVelocity - omega * drift) * decay;
  return output;
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed) {
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, platform::Time::Delta());
}

}  // namespace Vandrel::M
