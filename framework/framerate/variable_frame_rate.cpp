/*
 * Chooses the length of the physics step from the frame's time. Start-up hooks into the frame
 * loop, notes the step it finds as the default and loads the mode. From then on the hooks install
 * a step after each time update and, in the sub-step mode, after each fixed step too. All of them
 * work on one state per world, and outside play they leave the step alone.
 */
#include "framework/framerate/variable_frame_rate.h"

#include <utility>

#include "platform/core/per_world.h"
#include "platform/scene/application.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/time.h"

using namespace platform;

namespace Vandrel {

using VariableFrameRatePhysicsSystem::FixedDeltaTimeType;

namespace {

struct State {
  float defaultFixedDeltaTime = 0.02f;
  FixedDeltaTimeType type = FixedDeltaTimeType::Fixed;
  double currentDynamicUnscaledTime = 0;  // A float could not resolve the margin after a few seconds of play.
};

State& TheState() { return PerWorld<State>(); }

// While time stands still the step that results is 0, which must not be left for when it runs again.
void Install(float step) { Time::SetFixedDelta(step > 0 ? step : TheState().defaultFixedDeltaTime); }

// At a time scale of 0.5 a default of 0.02 gives 0.01, which still lasts 0.02 of unscaled time.
void InstallDefault() { Install(Time::Scale() * TheState().defaultFixedDeltaTime); }

void AdjustFixedDeltaTimeClamped() {
  using namespace VariableFrameRatePhysicsSystem;
  // How far physics lags behind the frame, in unscaled time. With a default of 0.02 and a scale of
  // 1, a gap of 0.05 takes two steps of 0.02, and the 0.01 left becomes a step of 0.009999. The
  // remainder is below the check epsilon, so the default goes back in.
  const auto gap = static_cast<float>(TheState().currentDynamicUnscaledTime - Time::FixedUnscaledNow());
  if (gap <= CHECK_TIME_EPSILON || gap > TheState().defaultFixedDeltaTime) return InstallDefault();
  // The gap is unscaled but the step is in scaled time, hence the factor.
  Install((gap - SAFE_MARGIN_TIME_EPSILON) * Time::Scale());
}

bool IsPlayingIn(FixedDeltaTimeType type) { return Application::IsPlaying() && TheState().type == type; }

void SetCurrentDynamicUnscaledTime() { TheState().currentDynamicUnscaledTime = Time::UnscaledNow(); }

void UpdateFixedDeltaTimeAfterTimeUpdate() {
  if (IsPlayingIn(FixedDeltaTimeType::VariableWithSubStep)) AdjustFixedDeltaTimeClamped();
  if (IsPlayingIn(FixedDeltaTimeType::Variable)) Install(Time::Delta());
}

void UpdateFixedDeltaTimeOnFixedUpdateEnd() {
  if (IsPlayingIn(FixedDeltaTimeType::VariableWithSubStep)) AdjustFixedDeltaTimeClamped();
}

void SetVariableFrameRatePhysicsSystem() {
  // Added ahead of the adjustment, which reads the time recorded here.
  FrameLoop::AddStep(Phase::TimeUpdate, "RecordCurrentDynamicUnscaledTime", SetCurrentDynamicUnscaledTime);
  FrameLoop::AddStep(Phase::TimeUpdate, "AdjustFixedDeltaTime", UpdateFixedDeltaTimeAfterTimeUpdate);
  FrameLoop::AddStep(Phase::FixedStepEnd, "AdjustFixedDeltaTime", UpdateFixedDeltaTimeOnFixedUpdateEnd);
}

}  // namespace

void VariableFrameRatePhysicsSystem::Initialize() {
  SetVariableFrameRatePhysicsSystem();
  // Must come before the hooks first run, as FixedDelta() then gives whatever they installed last.
  TheState().defaultFixedDeltaTime = Time::FixedDelta();
  SetType(VariableFrameRatePreset::GetFixedDeltaTimeType());
}

FixedDeltaTimeType VariableFrameRatePhysicsSystem::Type() { return TheState().type; }

void VariableFrameRatePhysicsSystem::SetType(FixedDeltaTimeType type) {
  // The new type is stored before the test, so this holds only on a change to Fixed. The other
  // modes take effect at the next hook.
  if (std::exchange(TheState().type, type) != type && IsPlayingIn(FixedDeltaTimeType::Fixed))
    InstallDefault();
}

void VariableFrameRatePreset::Describe(TypeBuilder<VariableFrameRatePreset>& type) {
  type.Field("fixedDeltaTimeType", &VariableFrameRatePreset::fixedDeltaTimeType);
}

FixedDeltaTimeType VariableFrameRatePreset::GetFixedDeltaTimeType() {
  const auto preset = Resources::Load<VariableFrameRatePreset>("VariableFrameRatePreset");
  if (!preset) return FixedDeltaTimeType::Fixed;
  // Copied out while the asset is still loaded.
  const FixedDeltaTimeType type = preset->fixedDeltaTimeType;
  Resources::Unload(preset);
  return type;
}

float VariableFrameRatePreset::GetDefaultFixedDeltaTimeStep() { return Time::FixedDelta(); }

void VariableFrameRateEntry::Describe(TypeBuilder<VariableFrameRateEntry>& builder) {
  builder.Base<BaseMono>().Field("type", &VariableFrameRateEntry::type);
}

void RegisterFrameRate() {
  RegisterEnum<FixedDeltaTimeType>();
  Register<VariableFrameRatePreset, VariableFrameRateEntry>();
  AddStartupHook(Startup::BeforeFirstScene, VariableFrameRatePhysicsSystem::Initialize);
}

}  // namespace Vandrel
