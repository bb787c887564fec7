// How values of each tweenable type are blended, subtracted and added.
#pragma once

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
