// Damped springs. A value follows in closed form from the time since the last retarget, so the motion does
// not depend on the frame rate. The default constants are critically damped.
#pragma once

#include <array>

#include "platform/math/vector.h"

namespace Vandrel {

// Moves a value toward an end value as a damped spring, driven by calls to Evaluate with the time
// passed. BaseSpring holds the constants and the interface, SpringFloat the state of one motion,
// and SpringVector runs one SpringFloat per axis and joins their results. A motion is set up
// either by UpdateEndValue, which starts from the current value, or by Reset followed by the start
// value, end value and initial velocity. The constants apply to the whole motion since its start,
// so after a change in mid-flight the motion has to be started anew, or the value jumps.
template <class T>
class BaseSpring {
 public:
  virtual ~BaseSpring() = default;

  virtual float Damping() const { return damping_; }
  virtual void SetDamping(float damping) { damping_ = damping; }
  virtual float Mass() const { return mass_; }
  virtual void SetMass(float mass) { mass_ = mass; }
  virtual float Stiffness() const { return stiffness_; }
  virtual void SetStiffness(float stiffness) { stiffness_ = stiffness; }

  virtual T StartValue() const = 0;
  virtual void SetStartValue(T value) = 0;
  virtual T EndValue() const = 0;
  virtual void SetEndValue(T value) = 0;
  virtual T InitialVelocity() const = 0;
  virtual void SetInitialVelocity(T velocity) = 0;
  // As of the last evaluation.
  virtual T CurrentValue() const = 0;
  // The next Evaluate overwrites this without reading it. UpdateEndValue does read it, as the
  // start of the new motion.
  virtual void SetCurrentValue(T value) = 0;
  virtual T CurrentVelocity() const = 0;
  virtual void SetCurrentVelocity(T velocity) = 0;

  // Zeroes the clock, the current value and both velocities. The start and end values stay.
  virtual void Reset() = 0;
  // A new motion from the current value.
  virtual void UpdateEndValue(T value) { UpdateEndValue(value, CurrentVelocity()); }
  virtual void UpdateEndValue(T value, T velocity) = 0;
  virtual T Evaluate(float deltaTime) = 0;

 private:
  // Critical damping is 2 * sqrt(mass * stiffness), here 2 * sqrt(1 * 169) = 26, so changing one
  // of the three alone leaves the critical case.
  float damping_ = 26;
  float mass_ = 1;
  float stiffness_ = 169;
};

// Without stiffness it coasts against its damping.
class SpringFloat final : public BaseSpring<float> {
 public:
  float StartValue() const override { return start_; }
  void SetStartValue(float value) override { start_ = value; }
  float EndValue() const override { return end_; }
  void SetEndValue(float value) override { end_ = value; }
  float InitialVelocity() const override { return initialVelocity_; }
  void SetInitialVelocity(float velocity) override { initialVelocity_ = velocity; }
  float CurrentValue() const override { return value_; }
  void SetCurrentValue(float value) override { value_ = value; }
  float CurrentVelocity() const override { return velocity_; }
  void SetCurrentVelocity(float velocity) override { velocity_ = velocity; }

  // The current value is then 0, not the start value, until the next Evaluate. An UpdateEndValue
  // in between would start the motion from 0.
  void Reset() override { duration = value_ = velocity_ = initialVelocity_ = 0; }
  using BaseSpring::UpdateEndValue;
  void UpdateEndValue(float value, float velocity) override;
  float Evaluate(float deltaTime) override;

 private:
  float start_ = 0, end_ = 0, initialVelocity_ = 0, value_ = 0, velocity_ = 0;
  // The t of the closed form. The plain setters leave it running, so a new start, end or initial
  // velocity changes the motion as if it had applied from the beginning.
  float duration = 0;  // Seconds into the motion.
};

// One SpringFloat for each axis. These keep a mass of 1, whatever the vector spring's is.
template <class T, int kAxes>
class SpringVector final : public BaseSpring<T> {
 public:
  // Stored in the base for Damping() and copied to each axis, because an axis evaluates with its
  // own constants.
  void SetDamping(float damping) override {
    BaseSpring<T>::SetDamping(damping);
    for (SpringFloat& axis : axes_) axis.SetDamping(damping);
  }
  void SetStiffness(float stiffness) override {
    BaseSpring<T>::SetStiffness(stiffness);
    for (SpringFloat& axis : axes_) axis.SetStiffness(stiffness);
  }

  T StartValue() const override { return Compose(&SpringFloat::StartValue); }
  void SetStartValue(T value) override { Split(&SpringFloat::SetStartValue, value); }
  T EndValue() const override { return Compose(&SpringFloat::EndValue); }
  void SetEndValue(T value) override { Split(&SpringFloat::SetEndValue, value); }
  T InitialVelocity() const override { return Compose(&SpringFloat::InitialVelocity); }
  void SetInitialVelocity(T velocity) override { Split(&SpringFloat::SetInitialVelocity, velocity); }
  T CurrentValue() const override { return Compose(&SpringFloat::CurrentValue); }
  void SetCurrentValue(T value) override { Split(&SpringFloat::SetCurrentValue, value); }
  T CurrentVelocity() const override { return Compose(&SpringFloat::CurrentVelocity); }
  void SetCurrentVelocity(T velocity) override { Split(&SpringFloat::SetCurrentVelocity, velocity); }

  void Reset() override {
    for (SpringFloat& axis : axes_) axis.Reset();
  }
  using BaseSpring<T>::UpdateEndValue;
  void UpdateEndValue(T value, T velocity) override {
    for (int i = 0; i < kAxes; ++i) axes_[i].UpdateEndValue(value[i], velocity[i]);
  }
  T Evaluate(float deltaTime) override {
    for (SpringFloat& axis : axes_) axis.Evaluate(deltaTime);
    return CurrentValue();
  }

 private:
  // The getters differ only in the member they call, so they share this loop. T must have kAxes
  // components to index.
  T Compose(float (SpringFloat::*get)() const) const {
    T vector;
    for (int i = 0; i < kAxes; ++i) vector[i] = (axes_[i].*get)();
    return vector;
  }
  void Split(void (SpringFloat::*set)(float), T vector) {
    for (int i = 0; i < kAxes; ++i) (axes_[i].*set)(vector[i]);
  }

  std::array<SpringFloat, kAxes> axes_;
};

using SpringVector2 = SpringVector<platform::Vector2, 2>;
using SpringVector3 = SpringVector<platform::Vector3, 3>;

}  // namespace Vandrel
