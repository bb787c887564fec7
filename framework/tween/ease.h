// The easing set: curves that turn linear progress into eased progress, and the setting that picks one.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "platform/core/object.h"
#include "platform/math/animation_curve.h"
#include "platform/math/easing.h"

namespace Vandrel {

// Curves shaped by a strength from 0 to 1.
#define VANDREL_STRENGTH_CURVES(X) \
  X(Accelerate)                    \
  X(Decelerate) X(AccelerateDecelerate) X(Anticipate) X(Overshoot) X(AnticipateOvershoot) X(Bounce)

// Curves that reach 1 half-way and end at 0, so a tween returns to its start value.
#define VANDREL_RETURNING_CURVES(X) X(Parabolic) X(Sine)

#define VANDREL_CURVES(X) PLATFORM_EASING_CURVES(X) VANDREL_STRENGTH_CURVES(X) VANDREL_RETURNING_CURVES(X)

enum class Ease {
  CustomCurve = -1,
#define VANDREL_EASE_VALUE(name) name,
  VANDREL_CURVES(VANDREL_EASE_VALUE)
#undef VANDREL_EASE_VALUE
};

// The eased value between a (at t = 0) and b (at t = 1).
using EaseDelegate = std::function<float(float a, float b, float t)>;

using OptionalCurve = std::optional<platform::AnimationCurve>;

struct Interpolator {
  static constexpr float kDefaultStrength = 0.5f;
  static constexpr float s = platform::easing::kBackOvershoot;
  static constexpr float s2 = platform::easing::kInOutBackOvershoot;

  using Curve = float (*)(float t, float strength);
  static const std::array<Curve, static_cast<int>(Ease::Sine) + 1> Interpolators;  // Indexed by Ease.

  Ease ease = Ease::Linear;
  float strength = kDefaultStrength;  // Only operator[] uses it; tweens ease at the default strength.
  OptionalCurve customCurve;          // Used when `ease` is CustomCurve.

  static void Describe(platform::TypeBuilder<Interpolator>& type);

  float operator[](float t) const;

  static EaseDelegate Get(Ease ease);  // Linear for CustomCurve and for unknown values.
  static EaseDelegate Get(OptionalCurve curve);

  static float Interpolate(float from, float to, float factor) { return from + (to - from) * factor; }

  // Name(t): eased progress.
#define VANDREL_SHARED_CURVE(name) \
  static float name(float t) { return platform::easing::name(t); }
  PLATFORM_EASING_CURVES(VANDREL_SHARED_CURVE)
#undef VANDREL_SHARED_CURVE
  static float Parabolic(float t);
  static float Sine(float t);

  static float Accelerate(float t, float strength);
  static float Decelerate(float t, float strength = kDefaultStrength);
  static float AccelerateDecelerate(float t, float strength = kDefaultStrength);
  static float Anticipate(float t, float strength = kDefaultStrength);
  static float Overshoot(float t, float strength = kDefaultStrength);
  static float AnticipateOvershoot(float t, float strength = kDefaultStrength);
  static float Bounce(float t, float strength = kDefaultStrength);

  static float AccelerateWeakly(float t) { return Accelerate(t, 0); }
  static float AccelerateStrongly(float t) { return Accelerate(t, 1); }
  static float DecelerateWeakly(float t) { return Decelerate(t, 0); }
  static float DecelerateStrongly(float t) { return Decelerate(t, 1); }
  static float AccelerateDecelerateWeakly(float t) { return AccelerateDecelerate(t, 0); }
  static float AccelerateDecelerateStrongly(float t) { return AccelerateDecelerate(t, 1); }

  // Name(a, b, t): the eased value between a and b, at the default strength.
#define VANDREL_BLEND(name) static float name(float a, float b, float t);
  VANDREL_CURVES(VANDREL_BLEND)
#undef VANDREL_BLEND
};

}  // namespace Vandrel
