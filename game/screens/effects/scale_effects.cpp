/*
 * Animates an object's scale relative to the one saved when it was created. EffectAppear grows it
 * once, while EffectZoomInOut chains sequences, each completion starting the opposite one.
 */
#include "game/screens/effects/scale_effects.h"

#include "platform/core/registry.h"

namespace game {

using namespace platform;

void EffectAppear::Describe(TypeBuilder<EffectAppear>& type) {
  type.Field("TimeScale", &EffectAppear::TimeScale).Field("EaseType", &EffectAppear::EaseType);
}

void EffectAppear::OnEnable() {
  // An unfinished growth would otherwise go on setting the scale alongside the new one.
  growth_.Kill();
  // Growth starts at a tenth of the full size.
  GetTransform().SetLocalScale(CurrentScale / 10);
  DoEffect();
}

void EffectAppear::DoEffect() {
  if (!GetObject().IsActiveInHierarchy()) return;
  growth_ = tween::Scale(GetTransform(), CurrentScale, TimeScale).SetEase(EaseType);
}

void EffectZoomInOut::Describe(TypeBuilder<EffectZoomInOut>& type) {
  type.Field("timeDelay", &EffectZoomInOut::timeDelay)
      .Field("sizeScale", &EffectZoomInOut::sizeScale)
      .Field("timeScale", &EffectZoomInOut::timeScale);
}

void EffectZoomInOut::OnEnable() {
  // A pulse that was hidden only briefly is still running, and two would drift apart.
  pulse_.Kill();
  // Targets are reckoned from the present scale, so starting from a half-done pulse would shift
  // its whole range.
  GetTransform().SetLocalScale(currentScale);
  DoEffect(sizeScale, false);
}

void EffectZoomInOut::DoEffect(float amount, bool delay) {
  // A hidden object ends the chain here; OnEnable begins a new one.
  if (!GetObject().IsActiveInHierarchy()) return;
  // By default a scale of 1 grows to 1.1, pauses for timeDelay, then shrinks to 1 and grows again
  // without a pause.
  const Vector3 target = GetTransform().LocalScale() + Vector3(amount, amount, 0);
  pulse_ = tween::NewSequence()
               .SetOwner(this)
               .AppendInterval(delay ? timeDelay : 0)
               .Append(tween::Scale(GetTransform(), target, timeScale).SetEase(tween::Ease::Linear))
               .OnComplete([this, amount, delay] { DoEffect(-amount, !delay); });
}

}  // namespace game
