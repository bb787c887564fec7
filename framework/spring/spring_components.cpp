/*
 * Drives a transform property along a spring, one step a frame. StartSpringTo and StartNudge
 * decide what becomes of a motion under way and copy the constants, then hand a routine to the
 * scheduler or kick the running motion. The routine sets up _spring, and Follow evaluates and
 * writes until the motion is done. The velocity left in _spring links one motion to the next: at
 * zero, the next one launches from the transform.
 */
#include "framework/spring/spring_components.h"

#include <utility>

#include "framework/math/compare.h"
#include "framework/spring/nudger.h"
#include "platform/core/registry.h"
#include "platform/kits/timing/scheduler.h"
#include "platform/scene/time.h"

using namespace platform;

namespace Vandrel {
namespace {

bool IsZero(float value) { return M::Approximately(value, 0.0f); }

// Shared by all springs of an object.
Scheduler::Layer LayerOf(const Component& spring) { return spring.GetObject().GetHandle().Id(); }

}  // namespace

void BaseSpringComponent::Describe(TypeBuilder<BaseSpringComponent>& type) {
  type.Base<BaseMono>()
      .Field("damping", &BaseSpringComponent::damping)
      .Field("stiffness", &BaseSpringComponent::stiffness);
}

template <class T>
void SpringComponent<T>::Describe(TypeBuilder<SpringComponent>& type) {
  type.template Base<BaseSpringComponent>()
      .Method("SpringTo", &SpringComponent::SpringTo)
      .Method("Nudge", &SpringComponent::Nudge);
}

template <class T>
void SpringComponent<T>::StartSpringTo(T target, Arrival hasArrived) {
  // Has to look at routine_ before KillLayer ends it. The other way round the spring would be
  // reset each time, and a motion under way would lose its velocity instead of bending.
  ForgetInterruptedMotion();
  Scheduler::KillLayer(LayerOf(*this));
  CheckInspectorChanges();
  Run(IeSpringToTarget(target, std::move(hasArrived)));
}

template <class T>
void SpringComponent<T>::StartNudge(T velocity, Arrival isBack) {
  ForgetInterruptedMotion();
  CheckInspectorChanges();
  // Past this line a routine is still running, since the spring would otherwise have been reset to
  // zero velocity. That routine keeps its own arrival test, and isBack is dropped.
  if (IsAtRest()) return Run(IeHandleNudge(velocity, std::move(isBack)));
  _spring.UpdateEndValue(_spring.EndValue(), velocity + _spring.CurrentVelocity());
}

template <class T>
auto SpringComponent<T>::ArrivalAt(T target) const -> Arrival {
  return [this, target] { return IsZero((Read() - target).SqrMagnitude()); };
}

template <class T>
bool SpringComponent<T>::IsAtRest() const {
  return IsZero(_spring.CurrentVelocity().SqrMagnitude());
}

template <class T>
void SpringComponent<T>::CheckInspectorChanges() {
  _spring.SetDamping(damping);
  _spring.SetStiffness(stiffness);
}

// A routine that was ended from outside leaves the spring in mid-flight.
template <class T>
void SpringComponent<T>::ForgetInterruptedMotion() {
  if (!routine_.IsRunning()) _spring.Reset();
}

template <class T>
void SpringComponent<T>::Launch(T target, T velocity) {
  _spring.Reset();
  _spring.SetStartValue(Read());
  _spring.SetEndValue(target);
  _spring.SetInitialVelocity(velocity);
}

template <class T>
void SpringComponent<T>::Run(Task<> routine) {
  Scheduler::Options options;
  options.layer = LayerOf(*this);
  options.tiedTo = GetObject();
  routine_ = Scheduler::Run(std::move(routine), options);
}

template <class T>
Task<> SpringComponent<T>::IeSpringToTarget(T target, Arrival hasArrived) {
  if (IsAtRest()) {
    Launch(target, T());
  } else {
    _spring.UpdateEndValue(target);
  }
  co_await Follow(hasArrived);
}

template <class T>
Task<> SpringComponent<T>::IeHandleNudge(T velocity, Arrival isBack) {
  // The end is where the property already is, so only the velocity moves it. With the default
  // constants, 20 swings out by 20 / (13 * e), about 0.57, after 1/13 second.
  Launch(Read(), velocity);
  Write(_spring.Evaluate(Time::Delta()));  // It has to leave before it can be back.
  co_await Follow(isBack);
}

template <class T>
Task<> SpringComponent<T>::Follow(Arrival hasArrived) {
  const Handle self = GetHandle();  // The routine lasts as long as the object, which may outlive this.
  while (!hasArrived()) {
    Write(_spring.Evaluate(Time::Delta()));
    // Under a turned or scaled parent the property may never read back exactly as it was written.
    if (IsAtRest() && _spring.CurrentValue() == _spring.EndValue()) break;
    // The check after this wait must come before the next hasArrived, which reads the transform
    // through the component.
    co_await NextFrame();
    if (!self.IsAlive()) co_return;
  }
  _spring.Reset();
}

// The member templates are defined only here, so a further T needs its own line.
template class SpringComponent<Vector2>;
template class SpringComponent<Vector3>;

// Compares rotations, because one rotation can read back as different Euler angles. The dot
// product of two equal unit quaternions is 1.
auto SpringRotationComponent::Facing(Quaternion target) const -> Arrival {
  return [this, target] { return IsZero(1 - Dot(GetTransform().Rotation(), target)); };
}

void RegisterSprings() {
  Register<SpringPosition2DComponent, SpringPosition3DComponent, SpringLocalPosition2DComponent,
           SpringLocalPosition3DComponent, SpringLocalScaleComponent, SpringRotationComponent>();
  Register<Vector2Nudger, Vector3Nudger>();
}

}  // namespace Vandrel
