/*
 * Passes the work of a tween on to a list of child tweens and adds up what they report. A child
 * goes through AsChild and CanAddTween before Adopt, since Adopt itself checks nothing. From then
 * on it is marked as nested, and settings, resets and kills reach it through its container.
 */
#include "framework/tween/container_tween.h"

#include <algorithm>

namespace Vandrel {

bool TweenUtils::CanAddTween(const ITween* toAddAt, const ITween* tweenToAdd) {
  const auto* container = dynamic_cast<const Tween*>(toAddAt);
  const auto* tween = dynamic_cast<const Tween*>(tweenToAdd);
  // Contains is true for the tween itself, so this refuses both a container inside itself and a
  // ring of containers, in which the recursive calls below would never end. A null `tweenToAdd`
  // fails its cast and gives false.
  return tween && !tween->IsPlaying() && !tween->IsNested() && !(container && tween->Contains(*container));
}

std::shared_ptr<Tween> ContainerTween::AsChild(const TweenPtr& tween, const char* nullText) {
  auto child = std::dynamic_pointer_cast<Tween>(tween);
  if (!child) throw platform::ArgumentNullError(nullText);
  return child;
}

void ContainerTween::CompleteChild(Tween& child) {
  if (child.IsCompleted()) return;
  // A child whose turn had not come is started first, and is told that it completes instantly.
  if (!child.IsPlaying()) child.Start(true);
  child.Complete();
}

void ContainerTween::Adopt(std::shared_ptr<Tween> child) {
  child->SetIsNested(true);
  _tweens.push_back(std::move(child));
  // The kept sum lacks the new child.
  _cachedCalculatedDuration.reset();
}

bool ContainerTween::Contains(const Tween& tween) const {
  return &tween == this ||
         std::ranges::any_of(_tweens, [&](const auto& child) { return child->Contains(tween); });
}

void ContainerTween::OnTweenKill() { _playingTweens.Drain(std::mem_fn(&Tween::Kill)); }

void ContainerTween::OnTweenReset(bool kill, ResetMode loopResetMode) {
  // Order matters when two children change the same value: undoing the later one first leaves the
  // earlier one's start value in place.
  _playingTweens.VisitBackwards(_tweens, [&](Tween& child) { child.Reset(kill, loopResetMode); });
}

void ContainerTween::OnEaseDelegateChange(const EaseDelegate& easeFunction) {
  for (const auto& child : _tweens) child->OnEaseDelegateChange(easeFunction);
  EaseFunction = easeFunction;
}

void ContainerTween::OnTimeScaleChange(float timeScale) {
  for (const auto& child : _tweens) child->OnTimeScaleChange(timeScale);
}

void ContainerTween::OnTimeModeChange(TimeMode timeMode) {
  for (const auto& child : _tweens) child->OnTimeModeChange(timeMode);
}

float ContainerTween::OnGetDuration() const {
  // Summed on the first request and kept until Adopt clears it.
  if (!_cachedCalculatedDuration) _cachedCalculatedDuration = SumOver(_tweens, &Tween::OnGetDuration);
  return *_cachedCalculatedDuration;
}

float ContainerTween::OnGetElapsed() const { return SumOver(_tweens, &Tween::GetElapsed); }

int ContainerTween::OnGetTweensCount() const { return 1 + SumOver(_tweens, &Tween::OnGetTweensCount); }

int ContainerTween::OnGetPlayingTweensCount() const {
  // A container that is not playing reports 0 without asking its children.
  return IsPlaying() ? 1 + SumOver(_tweens, &Tween::OnGetPlayingTweensCount) : 0;
}

}  // namespace Vandrel
