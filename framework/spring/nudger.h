// Components that kick a spring component, on request or at random intervals.
#pragma once

#include "framework/math/random.h"
#include "framework/math/ranges.h"
#include "framework/spring/spring_components.h"
#include "platform/core/registry.h"
#include "platform/scene/time.h"

namespace Vandrel {

template <class T>
class Nudger : public BaseMono {
 public:
  using DefaultBase = Nudger;
  static void Describe(platform::TypeBuilder<Nudger>& type) {
    type.template Base<BaseMono>()
        .Field("nudgeable", &Nudger::nudgeable)
        .Field("value", &Nudger::value)
        .Field("frequency", &Nudger::frequency)
        .Field("autoNudge", &Nudger::autoNudge)
        .Method("Nudge", &Nudger::Nudge);
  }

  // A spring of the other vector size is not kicked, but the interval starts over all the same.
  void Nudge() {
    if (const auto spring = nudgeable.template As<INudgeable<T>>()) spring->Nudge(value);
    _lastNudgeTime = platform::Time::Now();
    DrawInterval();
  }

  platform::Ref<BaseSpringComponent> nudgeable;
  T value = T::One() * 20;      // A velocity.
  FloatRange frequency{2, 10};  // Seconds between automatic kicks.
  bool autoNudge = false;

 protected:
  void OnCreate() override { DrawInterval(); }
  void Tick() override {
    if (autoNudge && platform::Time::Now() > _lastNudgeTime + _nextNudgeFrequency) Nudge();
  }

 private:
  void DrawInterval() { _nextNudgeFrequency = Random::Range(frequency.a, frequency.b); }

  double _lastNudgeTime = 0;
  float _nextNudgeFrequency = 0;
};

class Vector2Nudger : public Nudger<platform::Vector2> {};
class Vector3Nudger : public Nudger<platform::Vector3> {};

}  // namespace Vandrel
