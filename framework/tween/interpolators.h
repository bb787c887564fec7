// How values of each tweenable type are blended, subtracted and added.
#pragma once

#include <type_traits>

#include "framework/tween/angle_utils.h"
#include "framework/tween/ease.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/rect.h"

namespace Vandrel {

template <class T>
class IInterpolator {
 public:
  // `time` is linear progress; `interpolator` eases it.
  virtual T Evaluate(T initialValue, T finalValue, float time, const EaseDelegate& interpolator) const = 0;
  virtual T Subtract(T initialValue, T finalValue) const = 0;  // The change from the first to the second.
  virtual T Add(T initialValue, T finalValue) const = 0;

 protected:
  ~IInterpolator() = default;
};

// Eases each component on its own. Integers are cut toward zero; quaternions turn along the shortest arc
// and never overshoot.
template <class T>
class SharedInterpolator final : public IInterpolator<T> {
 public:
  static const SharedInterpolator Instance;

  T Evaluate(T initialValue, T finalValue, float time, const EaseDelegate& interpolator) const override;
  T Subtract(T initialValue, T finalValue) const override;
  T Add(T initialValue, T finalValue) const override;

 private:
  constexpr SharedInterpolator() = default;
};

// Calls X(name, type) for every tweenable type.
#define VANDREL_TWEENABLE_TYPES(X) \
  X(Float, float)                  \
  X(Int, int)                      \
  X(Vector2, platform::Vector2)    \
  X(Vector3, platform::Vector3)    \
  X(Vector4, platform::Vector4)    \
  X(Color, platform::Color)        \
  X(Rect, platform::Rect)          \
  X(Quaternion, platform::Quaternion)

namespace detail {

[[noreturn]] void ThrowMissingEase(const char* name);

template <class T>
constexpr const char* NameOf() {
  if (std::is_same_v<T, platform::Rect>) return "Rect";
#define VANDREL_NAME_CASE(name, type) \
  if (std::is_same_v<T, type>) return #name "Interpolator";
  VANDREL_TWEENABLE_TYPES(VANDREL_NAME_CASE)
#undef VANDREL_NAME_CASE
  return "";
}

// The value whose components are `f` of the components of a and b, in order.
inline float Zip(float a, float b, auto f) { return f(a, b); }
inline platform::Vector2 Zip(platform::Vector2 a, platform::Vector2 b, auto f) {
  return {f(a.x, b.x), f(a.y, b.y)};
}
inline platform::Vector3 Zip(platform::Vector3 a, platform::Vector3 b, auto f) {
  return {f(a.x, b.x), f(a.y, b.y), f(a.z, b.z)};
}
inline platform::Vector4 Zip(platform::Vector4 a, platform::Vector4 b, auto f) {
  return {f(a.x, b.x), f(a.y, b.y), f(a.z, b.z), f(a.w, b.w)};
}
inline platform::Color Zip(platform::Color a, platform::Color b, auto f) {
  return platform::Color(Zip(platform::Vector4(a), platform::Vector4(b), f));
}
inline platform::Rect Zip(platform::Rect a, platform::Rect b, auto f) {
  return {Zip(a.Position(), b.Position(), f), Zip(a.Size(), b.Size(), f)};
}

// A delegate of the easing set eases the progress once for every component.
template <class T>
T Blend(T a, T b, float t, const EaseDelegate& ease) {
  if (ease.Blends()) {
    const float fraction = ease.FractionAt(t);
    return Zip(a, b,
               [fraction](float from, float to) { return Interpolator::Interpolate(from, to, fraction); });
  }
  return Zip(a, b, [&](float from, float to) { return ease(from, to, t); });
}
int Blend(int a, int b, float t, const EaseDelegate& ease);
platform::Quaternion Blend(platform::Quaternion a, platform::Quaternion b, float t, const EaseDelegate& ease);

}  // namespace detail

template <class T>
inline T SharedInterpolator<T>::Evaluate(T initialValue, T finalValue, float time,
                                         const EaseDelegate& interpolator) const {
  if (!interpolator) [[unlikely]]
    detail::ThrowMissingEase(detail::NameOf<T>());
  return detail::Blend(initialValue, finalValue, time, interpolator);
}

using FloatInterpolator = SharedInterpolator<float>;
using IntInterpolator = SharedInterpolator<int>;
using Vector2Interpolator = SharedInterpolator<platform::Vector2>;
using Vector3Interpolator = SharedInterpolator<platform::Vector3>;
using Vector4Interpolator = SharedInterpolator<platform::Vector4>;
using ColorInterpolator = SharedInterpolator<platform::Color>;
using RectInterpolator = SharedInterpolator<platform::Rect>;
using QuaternionInterpolator = SharedInterpolator<platform::Quaternion>;

#define VANDREL_DECLARE(name, type) extern template class SharedInterpolator<type>;
VANDREL_TWEENABLE_TYPES(VANDREL_DECLARE)
#undef VANDREL_DECLARE

// Euler angles in degrees. Each axis finds its own way, whatever the others do.
class Vector3RotationInterpolator final : public IInterpolator<platform::Vector3> {
 public:
  using Vector3 = platform::Vector3;

  explicit Vector3RotationInterpolator(RotationMode rotationMode) : rotationMode(rotationMode) {}

  Vector3 Evaluate(Vector3 initialValue, Vector3 finalValue, float time,
                   const EaseDelegate& interpolator) const override;
  Vector3 Subtract(Vector3 initialValue, Vector3 finalValue) const override {
    return finalValue - initialValue;
  }
  Vector3 Add(Vector3 initialValue, Vector3 finalValue) const override { return initialValue + finalValue; }

 private:
  RotationMode rotationMode;
};

}  // namespace Vandrel
