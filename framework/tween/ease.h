// The easing set: curves that turn linear progress into eased progress, and the setting that picks one.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>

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

// The eased value between a (at t = 0) and b (at t = 1). The delegates that the easing set makes blend as
// a + (b - a) × fraction(t), so a value of several components can ease its progress once for all of them.
// Empty when default-made; calling an empty one is a fault that callers test for first.
class EaseDelegate {
 public:
  using Fraction = float (*)(const void* state, float t);

  EaseDelegate() = default;
  EaseDelegate(std::nullptr_t) {}  // NOLINT: empty, as a function would be.

  // Any callable (a, b, t) -> float. Its copy is shared by the copies of the delegate; a null function
  // pointer, or a function object that says it is empty (an empty std::function), makes an empty delegate.
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, EaseDelegate> &&
           std::is_invocable_r_v<float, const F&, float, float, float>) EaseDelegate(F function)  // NOLINT
  {
    if constexpr (std::is_pointer_v<F> || requires { function.operator bool(); }) {
      if (!function) return;
    }
    call_ = [](const void* state, float a, float b, float t) -> float {
      return (*static_cast<const F*>(state))(a, b, t);
    };
    state_ = std::make_shared<const F>(std::move(function));
  }

  // a + (b - a) × fraction(state, t); `state` is kept alive with the delegate.
  static EaseDelegate Blending(Fraction fraction, std::shared_ptr<const void> state = nullptr);

  explicit operator bool() const { return fraction_ || call_; }

  float operator()(float a, float b, float t) const {
    return fraction_ ? a + (b - a) * fraction_(state_.get(), t) : call_(state_.get(), a, b, t);
  }

  bool Blends() const { return fraction_ != nullptr; }
  // The eased progress of a delegate that Blends(). The linear one, which every tween starts with, needs no
  // call.
  float FractionAt(float t) const { return fraction_ == &Unchanged ? t : fraction_(state_.get(), t); }

  // The fraction of the linear ease.
  static float Unchanged(const void*, float t) { return t; }

 private:
  using Call = float (*)(const void* state, float a, float b, float t);

  Fraction fraction_ = nullptr;
  Call call_ = nullptr;
  std::shared_ptr<const void> state_;
};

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
