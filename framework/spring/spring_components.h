// Components that move one property of their transform on a spring, in game time.
#pragma once

#include <type_traits>

#include "framework/runtime/base_mono.h"
#include "framework/spring/spring.h"
#include "platform/scene/routine.h"

namespace Vandrel {

template <class T>
class ISpringTo {
 public:
  virtual ~ISpringTo() = default;
  // A motion under way bends toward the new target. Those of the object's other springs end.
  virtual void SpringTo(T target) = 0;
};

template <class T>
class INudgeable {
 public:
  virtual ~INudgeable() = default;
  // Adds a velocity: from rest, the property swings out and back.
  virtual void Nudge(T value) = 0;
};

class BaseSpringComponent : public BaseMono {
 public:
  static void Describe(platform::TypeBuilder<BaseSpringComponent>& type);

  // Read at each SpringTo and Nudge.
  float damping = 26;
  float stiffness = 169;
};

// What the six share. T is Vector2 or Vector3.
template <class T>
class SpringComponent : public BaseSpringComponent, public ISpringTo<T>, public INudgeable<T> {
 public:
  using DefaultBase = SpringComponent;
  static void Describe(platform::TypeBuilder<SpringComponent>& type);

  void SpringTo(T target) override { StartSpringTo(target, ArrivalAt(target)); }
  void Nudge(T value) override { StartNudge(value, ArrivalAt(Read())); }

 protected:
  using Arrival = platform::Delegate<bool()>;

  virtual T Read() const = 0;
  virtual void Write(T value) = 0;

  void StartSpringTo(T target, Arrival hasArrived);
  void StartNudge(T velocity, Arrival isBack);

 private:
  Arrival ArrivalAt(T target) const;
  bool IsAtRest() const;
  void CheckInspectorChanges();
  void ForgetInterruptedMotion();
  void Launch(T target, T velocity);
  void Run(platform::Task<> routine);
  platform::Task<> IeSpringToTarget(T target, Arrival hasArrived);
  platform::Task<> IeHandleNudge(T velocity, Arrival isBack);
  platform::Task<> Follow(Arrival hasArrived);

  std::conditional_t<std::is_same_v<T, platform::Vector2>, SpringVector2, SpringVector3> _spring;
  platform::RoutineHandle routine_;
};

extern template class SpringComponent<platform::Vector2>;
extern template class SpringComponent<platform::Vector3>;

// The two 2D components set z to 0.
class SpringPosition2DComponent : public SpringComponent<platform::Vector2> {
  platform::Vector2 Read() const override { return platform::Vector2(GetTransform().Position()); }
  void Write(platform::Vector2 value) override { GetTransform().SetPosition(platform::Vector3(value)); }
};

class SpringLocalPosition2DComponent : public SpringComponent<platform::Vector2> {
  platform::Vector2 Read() const override { return platform::Vector2(GetTransform().LocalPosition()); }
  void Write(platform::Vector2 value) override { GetTransform().SetLocalPosition(platform::Vector3(value)); }
};

class SpringPosition3DComponent : public SpringComponent<platform::Vector3> {
  platform::Vector3 Read() const override { return GetTransform().Position(); }
  void Write(platform::Vector3 value) override { GetTransform().SetPosition(value); }
};

class SpringLocalPosition3DComponent : public SpringComponent<platform::Vector3> {
  platform::Vector3 Read() const override { return GetTransform().LocalPosition(); }
  void Write(platform::Vector3 value) override { GetTransform().SetLocalPosition(value); }
};

class SpringLocalScaleComponent : public SpringComponent<platform::Vector3> {
  platform::Vector3 Read() const override { return GetTransform().LocalScale(); }
  void Write(platform::Vector3 value) override { GetTransform().SetLocalScale(value); }
};

// Springs each Euler angle as a plain number in 0..360, so from 350 to 10 degrees it turns the long way.
class SpringRotationComponent : public SpringComponent<platform::Vector3>,
                                public ISpringTo<platform::Quaternion>,
                                public INudgeable<platform::Quaternion> {
 public:
  void SpringTo(platform::Vector3 angles) override { SpringTo(platform::Quaternion::Euler(angles)); }
  void SpringTo(platform::Quaternion target) override { StartSpringTo(target.EulerAngles(), Facing(target)); }
  void Nudge(platform::Vector3 angles) override { StartNudge(angles, Facing(GetTransform().Rotation())); }
  void Nudge(platform::Quaternion value) override { Nudge(value.EulerAngles()); }

 private:
  platform::Vector3 Read() const override { return GetTransform().EulerAngles(); }
  void Write(platform::Vector3 value) override { GetTransform().SetEulerAngles(value); }
  Arrival Facing(platform::Quaternion target) const;
};

// The nudgers too.
void RegisterSprings();

}  // namespace Vandrel
