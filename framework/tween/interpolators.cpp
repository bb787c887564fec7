#include "framework/tween/interpolators.h"

#include <string>
#include <type_traits>

#include "platform/core/numeric.h"

namespace Vandrel {

using namespace platform;

namespace {

[[noreturn]] void ThrowMissingEase(const char* name) {
  throw ArgumentNullError(std::string("Tried to Evaluate with a null EaseDelegate on ") + name);
}

template <class T>
constexpr const char* NameOf() {
  if (std::is_same_v<T, Rect>) return "Rect";
#define NAME_CASE(name, type) \
  if (std::is_same_v<T, type>) return #name "Interpolator";
  VANDREL_TWEENABLE_TYPES(NAME_CASE)
  return "";
}

// The value whose components are `f` of the components of a and b, in order.
float Zip(float a, float b, auto f) { return f(a, b); }
Vector2 Zip(Vector2 a, Vector2 b, auto f) { return {f(a.x, b.x), f(a.y, b.y)}; }
Vector3 Zip(Vector3 a, Vector3 b, auto f) { return {f(a.x, b.x), f(a.y, b.y), f(a.z, b.z)}; }
Vector4 Zip(Vector4 a, Vector4 b, auto f) { return {f(a.x, b.x), f(a.y, b.y), f(a.z, b.z), f(a.w, b.w)}; }
Color Zip(Color a, Color b, auto f) { return Color(Zip(Vector4(a), Vector4(b), f)); }
Rect Zip(Rect a, Rect b, auto f) { return {Zip(a.Position(), b.Position(), f), Zip(a.Size(), b.Size(), f)}; }

template <class T>
T Blend(T a, T b, float t, const EaseDelegate& ease) {
  return Zip(a, b, [&](float from, float to) { return ease(from, to, t); });
}
int Blend(int a, int b, float t, const EaseDelegate& ease) {
  return SaturatingCast(ease(static_cast<float>(a), static_cast<float>(b), t));
}
Quaternion Blend(Quaternion a, Quaternion b, float t, const EaseDelegate& ease) {
  return Slerp(a, b, ease(0, 1, t));
}

template <class T>
T Change(T from, T to) {
  return Zip(to, from, std::minus());
}
int Change(int from, int to) { return WrappingSubtract(to, from); }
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
T SharedInterpolator<T>::Evaluate(T initialValue, T finalValue, float time,
                                  const EaseDelegate& interpolator) const {
  if (!interpolator) ThrowMissingEase(NameOf<T>());
  return Blend(initialValue, finalValue, time, interpolator);
}

template <class T>
T SharedInterpolator<T>::Subtract(T initialValue, T finalValue) const {
  return Change(initialValue, finalValue);
}

template <class T>
T SharedInterpolator<T>::Add(T initialValue, T finalValue) const {
  return Sum(initialValue, finalValue);
}

#define INSTANTIATE(name, type) template class SharedInterpolator<type>;
VANDREL_TWEENABLE_TYPES(INSTANTIATE)

Vector3 Vector3RotationInterpolator::Evaluate(Vector3 initialValue, Vector3 finalValue, float time,
                                              const EaseDelegate& interpolator) const {
  if (!interpolator) ThrowMissingEase("Vector3RotationInterpolator");
  if (rotationMode == RotationMode::Fast) {
    finalValue = initialValue + AngleUtils::DeltaAngle(initialValue, finalValue);
  }
  return Blend(initialValue, finalValue, time, interpolator);
}

}  // namespace Vandrel
