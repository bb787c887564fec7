/*
 * Moves idle objects in the fixed step. GoBounce floats along the world's up axis around the
 * position saved at its start, and can spin as well; GoRotate only turns.
 */
#include "game/screens/effects/idle_motion.h"

#include <cmath>
#include <numbers>

#include "platform/core/registry.h"
#include "platform/scene/time.h"

namespace game {

using namespace platform;

void GoBounce::Describe(TypeBuilder<GoBounce>& type) {
  type.Field("isRotate", &GoBounce::isRotate)
      .Field("degreesPerSecond", &GoBounce::degreesPerSecond)
      .Field("amplitude", &GoBounce::amplitude)
      .Field("frequency", &GoBounce::frequency);
}

void GoBounce::OnFixedStep() {
  if (isRotate) GetTransform().Rotate(Vector3::Up(), Time::FixedDelta() * degreesPerSecond, Space::World);
  // At frequency 1 the wave peaks after 0.5 seconds, crosses zero at 1 and completes a cycle in 2.
  const auto wave = static_cast<float>(std::sin(Time::FixedNow() * std::numbers::pi * frequency));
  // Computed from the saved position, not the present one, so no error adds up. It also overrides
  // movement from elsewhere.
  GetTransform().SetPosition(_posOffset + Vector3::Up() * (amplitude * wave));
}

void GoRotate::Describe(TypeBuilder<GoRotate>& type) {
  type.Field("ignoreTimeScale", &GoRotate::ignoreTimeScale)
      .Field("speed", &GoRotate::speed)
      .Field("rotateX", &GoRotate::rotateX)
      .Field("rotateY", &GoRotate::rotateY)
      .Field("rotateZ", &GoRotate::rotateZ);
}

void GoRotate::OnFixedStep() {
  // A speed of 2 gives 180 degrees a second.
  const float degrees = Time::FixedDelta() * 90 * speed;
  // The turns are applied one after another, so with several axes set their order affects the
  // result.
  if (rotateX) GetTransform().Rotate(Vector3::Right(), degrees);
  if (rotateY) GetTransform().Rotate(Vector3::Up(), degrees);
  if (rotateZ) GetTransform().Rotate(Vector3::Forward(), degrees);
}

}  // namespace game
