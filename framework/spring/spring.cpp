/*
 * Solves the damped spring equation for the offset from the value to its end. Evaluate adds the
 * time passed to the clock, then picks one of four solutions by stiffness and damping ratio. The
 * result comes from the start, the initial velocity and the whole time since the retarget, not
 * from the previous result, so UpdateEndValue has to restart these together.
 */
#include "framework/spring/spring.h"

#include <cmath>

namespace Vandrel {
namespace {

// Below this the damping ratio overflows.
constexpr float kLeastStiffness = 1e-12f;

float Exp(float x) { return static_cast<float>(std::exp(double{x})); }
float Sin(float x) { return static_cast<float>(std::sin(double{x})); }
float Cos(float x) { return static_cast<float>(std::cos(double{x})); }

struct Motion {
  float offset;  // From the value to the end value.
  float velocity;
};

// In these, x0 and u are the offset and the velocity at t = 0, omega is the natural frequency and zeta the
// damping ratio.

Motion Underdamped(float x0, float u, float t, float omega, float zeta) {
  const float decay = zeta * omega;
  const float frequency = omega * std::sqrt(1 - zeta * zeta);
  // Makes the velocity at t = 0 equal u. The offset shrinks as the value nears its end, hence the
  // minus.
  const float b = (decay * x0 - u) / frequency;
  const float envelope = Exp(-decay * t), cos = Cos(frequency * t), sin = Sin(frequency * t);
  return {envelope * (x0 * cos + b * sin),
          envelope * ((decay * x0 - frequency * b) * cos + (frequency * x0 + decay * b) * sin)};
}

Motion Overdamped(float x0, float u, float t, float omega, float zeta) {
  const float decay = zeta * omega;
  const float spread = omega * std::sqrt(zeta * zeta - 1);
  const float r1 = -decay - spread, r2 = spread - decay;
  // Solves c1 + c2 = x0 and r1 * c1 + r2 * c2 = -u. A ratio of exactly 1 would make spread 0, so
  // Evaluate sends that to Critical.
  const float c1 = (-u - r2 * x0) / (-2 * spread), c2 = x0 - c1;
  const float fast = Exp(r1 * t), slow = Exp(r2 * t);
  return {c1 * fast + c2 * slow, -(r1 * c1 * fast + r2 * c2 * slow)};
}

Motion Critical(float x0, float u, float t, float omega) {
  const float envelope = Exp(-omega * t);
  return {(x0 + (omega * x0 - u) * t) * envelope, (omega * omega * t * x0 + u * (1 - omega * t)) * envelope};
}

Motion Coasting(float x0, float u, float t, float drag) {
  // The integral of exp(-drag * t), which is t itself without drag. expm1 keeps digits that 1 -
  // exp loses near 0.
  const float travelTime = drag == 0 ? t : -std::expm1(-drag * t) / drag;
  return {x0 - u * travelTime, u * Exp(-drag * t)};
}

}  // namespace

void SpringFloat::UpdateEndValue(float value, float velocity) {
  start_ = value_;
  end_ = value;
  initialVelocity_ = velocity;
  duration = 0;
}

float SpringFloat::Evaluate(float deltaTime) {
  duration += deltaTime;
  const float x0 = end_ - start_, u = initialVelocity_, t = duration;
  const Motion motion = [&] {
    if (Stiffness() < kLeastStiffness) return Coasting(x0, u, t, Damping() / Mass());
    const float zeta = Damping() / (2 * std::sqrt(Mass() * Stiffness()));
    const float omega = std::sqrt(Stiffness() / Mass());
    if (zeta < 1) return Underdamped(x0, u, t, omega, zeta);
    return zeta > 1 ? Overdamped(x0, u, t, omega, zeta) : Critical(x0, u, t, omega);
  }();
  velocity_ = motion.velocity;
  return value_ = end_ - motion.offset;
}

}  // namespace Vandrel
