/*
 * Supplies the arithmetic behind the interpolators. Blend eases between two values, while Change
 * and Sum are a matched pair: adding a change to the value it started from gives the end value
 * again, up to rounding. The templates choose the overload for their type.
 */
#include "framework/tween/interpolators.h"

#include <string>
#include <type_traits>

#include "platform/core/numeric.h"

namespace Vandrel {

using namespace platform;

namespace detail {

void ThrowMissingEase(const char* name) {
  throw ArgumentNullError(std::string("Tried to Evaluate with a null EaseDelegate on ") + name);
}

int Blend(int a, int b, float t, const EaseDelegate& ease) {
  return SaturatingCast(ease(static_cast<float>(a), static_cast<float>(b), t));
}
Quaternion Blend(Quaternion a, Quaternion b, float t, const EaseDelegate& ease) {
  // Easing from 0 to 1 yields the bare fraction that Slerp needs.
  return Slerp(a, b, ease(0, 1, t));
}

}  // namespace detail

namespace {

using detail::Zip;

template <class T>
T Change(T from, T to) {
  // std::minus subtracts its second argument, so `to` goes first.
  return Zip(to, from, std::minus());
}
// Sum wraps as well, so the pair still arrives at `to` when the difference doesn't fit an int.
int Change(int from, int to) { return WrappingSubtract(to, from); }
// The inverse stands on the left because Sum multiplies the change on the right, and the order of
// quaternion factors matters.
Quaternion Change(Quaternion from, Quaternion to) { return Inverse(from) * to; }

template <class T>
T Sum(T a, T b) {
  return Zip(a, b, std::plus());
}
int Sum(int a, int b) { return WrappingAdd(a, b); }
Quaternion Sum(Quaternion a, Quaternion b) { return a * b; }

}  // namespace

template <class T>
const SharedInterpolator<T> SharedInterpolator<T>::Instance{};

template <class T>
T SharedInterpolator<T>::Subtract(T initialValue, T finalValue) const {
  return Change(initialValue, finalValue);
}

template <class T>
T SharedInterpolator<T>::Add(T initialValue, T finalValue) const {
  return Sum(initialValue, finalValue);
}

// The header declares these instantiations extern, so every listed type needs its definition here.
#define INSTANTIATE(name, type) template class SharedInterpolator<type>;
VANDREL_TWEENABLE_TYPES(INSTANTIATE)

Vector3 Vector3RotationInterpolator::Evaluate(Vector3 initialValue, Vector3 finalValue, float time,
                                              const EaseDelegate& interpolator) const {
  if (!interpolator) detail::ThrowMissingEase("Vector3RotationInterpolator");
  if (rotationMode == RotationMode::Fast) {
    // From 350 to 10 the end becomes 370, so a linear ease is at 360 half-way, not at 180.
    finalValue = initialValue + AngleUtils::DeltaAngle(initialValue, finalValue);
  }
  return detail::Blend(initialValue, finalValue, time, interpolator);
}

}  // namespace Vandrel
