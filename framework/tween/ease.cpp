/*
 * Computes eased progress from linear progress and wraps the curves as delegates. The strength
 * curves are polynomials, with Decelerate and Overshoot mirrored from Accelerate and Anticipate,
 * and the table puts every curve behind one signature. operator[] calls the table with the
 * setting's own strength, while the named blends and Get use the default strength.
 */
#include "framework/tween/ease.h"

#include "platform/core/registry.h"

namespace Vandrel {

using namespace platform;

void Interpolator::Describe(TypeBuilder<Interpolator>& type) {
  type.Field("ease", &Interpolator::ease)
      .Field("strength", &Interpolator::strength)
      .Field("customCurve", &Interpolator::customCurve);
}

float Interpolator::Parabolic(float t) { return 4 * t * (1 - t); }
float Interpolator::Sine(float t) { return 0.5f * easing::SinPi(2 * t + 1.5f) + 0.5f; }

float Interpolator::Accelerate(float t, float strength) {
  // Strength mixes t² × (2 - t) with t³: at t = 0.5 that gives 0.375 at strength 0 and 0.125 at
  // strength 1.
  return t * t * (strength * t + (1 - strength) * (2 - t));
}

float Interpolator::Decelerate(float t, float strength) { return 1 - Accelerate(1 - t, strength); }

float Interpolator::AccelerateDecelerate(float t, float strength) {
  const float shared = t * t * (6 * t - 15);
  // Both mixed polynomials pass through 0, 0.5 and 1 at t = 0, 0.5 and 1, so strength only changes
  // the shape between those points.
  return t * t * (strength * (10 * t + shared) + (1 - strength) * (6 - shared - 14 * t));
}

float Interpolator::Anticipate(float t, float strength) {
  const float c = 2 * strength + 2;
  // Negative until t = (c - 1) / c. At the default strength c is 3, so t = 0.5 gives -0.5 × 0.25 =
  // -0.125.
  return (c * t - c + 1) * t * t;
}

float Interpolator::Overshoot(float t, float strength) { return 1 - Anticipate(1 - t, strength); }

float Interpolator::AnticipateOvershoot(float t, float strength) {
  const float c = -12 * strength - 6;
  // The coefficients add up to 1 whatever c is, so the curve ends at 1; for strengths from 0 to 1,
  // c is negative, which makes it dip below 0 first.
  return t * t * (c + t * (10 - 4 * c + t * (5 * c - 15 + t * (6 - 2 * c))));
}

// A fall of length 1 and three rebounds, each `ratio` times as long as the one before.
float Interpolator::Bounce(float t, float strength) {
  const float ratio = 0.4f * strength + 0.3f;
  // At strength 0.5 the ratio is 0.5 and the length 2.75, so the first fall ends at t = 1 / 2.75.
  const float length = 1 + 2 * ratio + 2 * ratio * ratio + 2 * ratio * ratio * ratio;
  const float time = length * t;
  if (t < 1 / length) return time * time;

  float start = 1;
  float half = ratio;
  // The third rebound is not tested for its end, so t = 1 stays in it however the division rounds.
  for (int rebound = 1; rebound < 3 && t >= (start + 2 * half) / length; ++rebound) {
    start += 2 * half;
    half *= ratio;
  }
  const float fromApex = time - start - half;
  // A parabola that touches 1 at both ends of the rebound and is lowest at its middle: 1 - 0.5² =
  // 0.75 for the first one at strength 0.5.
  return 1 - half * half + fromApex * fromApex;
}

#define PLAIN_ENTRY(name) [](float t, float) { return name(t); },
#define STRENGTH_ENTRY(name) [](float t, float strength) { return name(t, strength); },
// An Ease value is the index here, so the three lists must stand in the same order as in
// VANDREL_CURVES.
constexpr decltype(Interpolator::Interpolators) Interpolator::Interpolators = {PLATFORM_EASING_CURVES(
    PLAIN_ENTRY) VANDREL_STRENGTH_CURVES(STRENGTH_ENTRY) VANDREL_RETURNING_CURVES(PLAIN_ENTRY)};

#define DEFINE_BLEND(name)                                                                      \
  float Interpolator::name(float a, float b, float t) {                                         \
    return Interpolate(a, b, Interpolators[static_cast<int>(Ease::name)](t, kDefaultStrength)); \
  }
VANDREL_CURVES(DEFINE_BLEND)

float Interpolator::operator[](float t) const {
  // CustomCurve is -1 and has no place in the table, so it must be handled first.
  if (ease == Ease::CustomCurve) return Deref(customCurve).Evaluate(t);
  return At(Interpolators, static_cast<int>(ease))(t, strength);
}

EaseDelegate EaseDelegate::Blending(Fraction fraction, std::shared_ptr<const void> state) {
  EaseDelegate delegate;
  delegate.fraction_ = fraction;
  delegate.state_ = std::move(state);
  return delegate;
}

// Each blends as the three-argument curve of its name does.
EaseDelegate Interpolator::Get(Ease ease) {
#define BLEND_CASE(name)                                                       \
  case Ease::name:                                                             \
    return EaseDelegate::Blending([](const void*, float t) {                   \
      return Interpolators[static_cast<int>(Ease::name)](t, kDefaultStrength); \
    });
  // FractionAt knows the linear ease by the address of Unchanged; the switch would hand out a
  // different function.
  if (ease == Ease::Linear) return EaseDelegate::Blending(&EaseDelegate::Unchanged);
  switch (ease) {
    VANDREL_CURVES(BLEND_CASE)
    default: return Get(Ease::Linear);
  }
}

EaseDelegate Interpolator::Get(OptionalCurve curve) {
  // Fraction is a plain function pointer, so the function can't capture the curve and gets it
  // through the shared state.
  return EaseDelegate::Blending(
      [](const void* state, float t) { return Deref(*static_cast<const OptionalCurve*>(state)).Evaluate(t); },
      std::make_shared<const OptionalCurve>(std::move(curve)));
}

}  // namespace Vandrel
