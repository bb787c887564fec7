/*
 * Counts frames over spans of at least half a second and shows their average rate. Each enabling
 * creates the overlay and starts a span; disabling destroys it.
 */
#include "game/screens/fps_counter.h"

#include "platform/core/format.h"
#include "platform/core/registry.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"

namespace game {

using namespace platform;

namespace {

constexpr double kSampleSeconds = 0.5;

}  // namespace

void FpsCounter::OnEnable() {
  overlay_ = Instantiate(*Resources::Load<SceneObject>("Screens/FpsOverlay"), &GetTransform());
  BeginSample();
}

void FpsCounter::OnStep() {
  // Real time keeps slow motion from distorting the rate.
  const double seconds = Time::RealNow() - sampleStart_;
  if (seconds < kSampleSeconds) return;
  // Divides by the time really elapsed: 30 frames in 0.5 seconds show 60, in 0.6 seconds 50.
  overlay_->GetComponentInChildren<Text>()->SetText(
      Format("{0:0} FPS", (Time::FrameCount() - firstFrame_) / seconds));
  BeginSample();
}

void FpsCounter::OnDisable() { Destroy(overlay_); }

void FpsCounter::BeginSample() {
  sampleStart_ = Time::RealNow();
  firstFrame_ = Time::FrameCount();
}

}  // namespace game
