// Fits the physics step to the frame. The mode comes from the asset "VariableFrameRatePreset" at start-up,
// and a scene may change it.
#pragma once

#include "framework/runtime/base_mono.h"
#include "platform/scene/resources.h"

namespace Vandrel {

namespace VariableFrameRatePhysicsSystem {

enum class FixedDeltaTimeType {
  Fixed,                // The step is left alone.
  Variable,             // One step a frame, as long as the frame.
  VariableWithSubStep,  // Whole steps, and then a short one that ends just before the frame's time.
};

inline constexpr float CHECK_TIME_EPSILON = 1e-5f;  // A gap this small waits for the next frame.
inline constexpr float SAFE_MARGIN_TIME_EPSILON =
    1e-6f;  // Keeps rounding from making the short step too long.

// The start-up hook that runs before the first scene.
void Initialize();

FixedDeltaTimeType Type();
// Going back to Fixed restores the start-up step, times the time scale.
void SetType(FixedDeltaTimeType type);

}  // namespace VariableFrameRatePhysicsSystem

class VariableFrameRatePreset : public platform::Asset {
 public:
  static void Describe(platform::TypeBuilder<VariableFrameRatePreset>& type);

  // Fixed when there is no preset.
  static VariableFrameRatePhysicsSystem::FixedDeltaTimeType GetFixedDeltaTimeType();
  static float GetDefaultFixedDeltaTimeStep();

  VariableFrameRatePhysicsSystem::FixedDeltaTimeType fixedDeltaTimeType{};
};

// Sets the mode when its scene starts.
class VariableFrameRateEntry : public BaseMono {
 public:
  static void Describe(platform::TypeBuilder<VariableFrameRateEntry>& builder);

  VariableFrameRatePhysicsSystem::FixedDeltaTimeType type{};

 protected:
  void OnStart() override { VariableFrameRatePhysicsSystem::SetType(type); }
};

void RegisterFrameRate();

}  // namespace Vandrel
