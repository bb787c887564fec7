// What the tween builders are made of. A property is anything with Get(target) and Set(target, value);
// adapters narrow one to an axis or to channels of a colour.
#pragma once

#include <functional>

#include "framework/tween/group_tween.h"
#include "framework/tween/interpolation_tween.h"
#include "framework/tween/tween.h"

namespace Vandrel::TweenExtension::detail {

template <auto Getter, auto Setter>
struct Accessors {
  auto Get(auto& target) const { return std::invoke(Getter, target); }
  void Set(auto& target, auto value) const { std::invoke(Setter, target, value); }
};

template <auto Member>
struct Field {
  auto Get(auto& target) const { return target.*Member; }
  void Set(auto& target, auto value) const { target.*Member = value; }
};

// The other components are read again at every write, so tweens of different axes combine.
template <class Whole, int kIndex>
struct Axis {
  float Get(auto& target) const { return whole.Get(target)[kIndex]; }
  void Set(auto& target, float value) const {
    auto vector = whole.Get(target);
    vector[kIndex] = value;
    whole.Set(target, vector);
  }
  [[no_unique_address]] Whole whole;
};

template <class Whole>
using X = Axis<Whole, 0>;
template <class Whole>
using Y = Axis<Whole, 1>;
template <class Whole>
using Z = Axis<Whole, 2>;
template <class Whole>
using Alpha = Axis<Whole, 3>;

template <class Whole>
struct NoAlpha {
  platform::Color Get(auto& target) const { return whole.Get(target); }
  void Set(auto& target, platform::Color color) const { whole.Set(target, color.WithAlpha(Get(target).a)); }
  [[no_unique_address]] Whole whole;
};

// A property of one object: called without a value it reads, and with one it writes.
template <class Target, class Property>
struct Bound {
  auto operator()() const { return property.Get(*target); }
  void operator()(auto value) const {
    // Completing a tween writes without asking the validation first.
    if (Target* alive = target.Get()) property.Set(*alive, value);
  }
  auto Validation() const {
    return [handle = target.GetHandle()] { return handle.IsAlive(); };
  }

  platform::Ref<Target> target;
  [[no_unique_address]] Property property;
};

// How a builder's tweener reaches its target: as a Tween::To of the bound property would, without the
// functions.
template <class Target, class Property, class T>
struct BoundAccess {
  static constexpr bool kSharedInterpolator = true;

  T Read() const { return bound(); }
  void Write(T value) const { bound(value); }
  T Final() const { return to; }
  bool Valid() const { return bound.target.GetHandle().IsAlive(); }

  Bound<Target, Property> bound;
  T to;
};

template <class Property, class Target, class To>
TweenPtr Build(Target* target, To to, float duration, Property property = {}) {
  const Bound<Target, Property> bound{target, property};
  using T = std::decay_t<decltype(bound())>;
  using Access = BoundAccess<Target, Property, T>;
  const T finalValue = to;
  return std::make_shared<SoloInterpolationTween<BoundTweener<T, Access>>>(Access{bound, finalValue},
                                                                           duration);
}

inline TweenPtr Both(const TweenPtr& first, const TweenPtr& second) {
  const auto group = std::make_shared<GroupTween>();
  group->Add(first);
  group->Add(second);
  return group;
}

}  // namespace Vandrel::TweenExtension::detail
