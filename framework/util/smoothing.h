// Easing toward a target at any frame rate. A rate is the share of the remaining way covered in 1/60 s.
#pragma once

#include <cmath>
#include <concepts>

#include "framework/math/common.h"
#include "platform/scene/time.h"

namespace Vandrel::C {

template <class T>
concept FloatOrVector = std::same_as<T, float> || FloatVector<T>;

// The share of the way that is left after `deltaTime`.
inline float LerpRate(float rate, float deltaTime) {
  return std::pow(1 - platform::Clamp01(rate), 60 * deltaTime);
}

// For floats, vectors, colours and rotations.
template <class T>
requires(FloatOrVector<T> || std::same_as<T, Color> || std::same_as<T, Quaternion>) T
    Lerp(T value, T target, float rate, float deltaTime) {
  return deltaTime == 0 ? value : platform::Lerp(target, value, LerpRate(rate, deltaTime));
}

// Each channel is cut off to a byte.
inline platform::Color32 Lerp(platform::Color32 value, platform::Color32 target, float rate,
                              float deltaTime) {
  const auto channel = [&](float from, float to) {
    return platform::SaturatingCast<std::uint8_t>(Lerp(from, to, rate, deltaTime));
  };
  return {channel(value.r, target.r), channel(value.g, target.g), channel(value.b, target.b),
          channel(value.a, target.a)};
}

// The velocity of a spring after one step. `frequency` is in hertz; a damping of 1 is critical.
template <FloatOrVector T>
T SpringVelocity(T currentValue, T targetValue, T velocity, float damping, float frequency, float deltaTime) {
  const float w = 2 * platform::kPi * frequency;
  return velocity + (targetValue - currentValue) * w * (w * deltaTime) -
         2 * deltaTime * w * damping * velocity;
}

// Steps a spring whose velocity is itself eased, at the rate `speed` and over this frame's time.
template <FloatOrVector T>
void Spring(T& currentValue, T targetValue, T& velocity, float damping, float frequency, float speed,
            float deltaTime) {
  const T wanted = SpringVelocity(currentValue, targetValue, velocity, damping, frequency, deltaTime);
  velocity = Lerp(velocity, wanted, speed, platform::Time::Delta());
  currentValue += velocity * deltaTime;
}

}  // namespace Vandrel::C
