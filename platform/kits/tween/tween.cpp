/*
 * Implements the handles and the makers of tweens and sequences. A maker creates an animation,
 * gives it to Schedule, which holds the owning reference, and returns a handle with only a weak
 * one. Each setter goes through With, which does nothing unless the animation is still active, and
 * returns a handle so that calls can be chained. Appended tweens leave the scheduler and are
 * driven by their timeline.
 */
#include "platform/kits/tween/tween.h"

#include "platform/kits/tween/animation.h"

namespace platform::tween {
namespace {

// An interval is a timeline without steps: its delay is the wait, and its completion runs the
// callback. It is not scheduled, as it goes straight into a sequence.
std::shared_ptr<Animation> NewInterval(float seconds, Callback then = {}) {
  auto interval = std::make_shared<Timeline>();
  interval->delay = seconds;
  interval->onComplete = std::move(then);
  return interval;
}

}  // namespace

template <class Self>
template <class Kind, class Change>
Self Control<Self>::With(Change change) const {
  const Self self(animation_);  // A callback may destroy the handle that was called.
  // The pointer from lock() lives until `change` returns, so the animation outlasts its own
  // callbacks. The cast is unchecked: a Tween must hold a Motion and a Sequence a Timeline, as
  // Animate and NewSequence see to.
  if (IsActive()) change(static_cast<Kind&>(*animation_.lock()));
  return self;
}

template <class Self>
bool Control<Self>::IsActive() const {
  const auto animation = animation_.lock();
  // An animation can outlive its end until the scheduler's next sweep, so holding a pointer is not
  // enough.
  return animation && !animation->HasEnded() && !animation->IsOrphaned();
}

template <class Self>
Self Control<Self>::SetDelay(float seconds) const {
  return With<Animation>([&](Animation& animation) { animation.delay = seconds; });
}

template <class Self>
Self Control<Self>::SetUnscaled() const {
  return With<Animation>([](Animation& animation) { animation.unscaled = true; });
}

template <class Self>
Self Control<Self>::SetOwner(Ref<Object> owner) const {
  return With<Animation>([&](Animation& animation) { animation.owner = owner; });
}

template <class Self>
Self Control<Self>::OnStart(Callback callback) const {
  return With<Animation>([&](Animation& animation) { animation.onStart = callback; });
}

template <class Self>
Self Control<Self>::OnUpdate(Callback callback) const {
  return With<Animation>([&](Animation& animation) { animation.onUpdate = callback; });
}

template <class Self>
Self Control<Self>::OnComplete(Callback callback) const {
  return With<Animation>([&](Animation& animation) { animation.onComplete = callback; });
}

template <class Self>
Self Control<Self>::OnKill(Callback callback) const {
  return With<Animation>([&](Animation& animation) { animation.onKill = callback; });
}

template <class Self>
void Control<Self>::Kill() const {
  With<Animation>([](Animation& animation) { animation.Kill(); });
}

template <class Self>
void Control<Self>::Complete() const {
  // Runs the rest within this call, through the same Advance that the scheduler uses each frame.
  With<Animation>([](Animation& animation) { animation.Advance(kToTheEnd); });
}

// The member templates are defined only in this file, so any further kind of handle needs its own
// line here.
template class Control<Tween>;
template class Control<Sequence>;

Tween Tween::SetEase(Ease ease) const {
  return With<Motion>([&](Motion& motion) { motion.ease = ease; });
}

Tween Tween::SetRelative() const {
  return With<Motion>([](Motion& motion) { motion.relative = true; });
}

Tween Tween::SetLoops(int cycles, LoopType type) const {
  return With<Motion>([&](Motion& motion) {
    motion.cycles = cycles;
    motion.loopType = type;
  });
}

void Tween::Rewind() const {
  With<Motion>([](Motion& motion) { motion.Rewind(); });
}

Sequence Sequence::Append(const Tween& tween) const {
  return With<Timeline>([&](Timeline& timeline) {
    const auto step = tween.animation_.lock();
    // A tween that already belongs to a sequence is skipped, or two timelines would advance it.
    // One that is gone locks to null and is skipped too.
    if (step && !step->nested) timeline.Append(step);
  });
}

Sequence Sequence::AppendInterval(float seconds) const {
  return With<Timeline>([&](Timeline& timeline) { timeline.Append(NewInterval(seconds)); });
}

Sequence Sequence::AppendCallback(Callback callback) const {
  return With<Timeline>([&](Timeline& timeline) { timeline.Append(NewInterval(0, callback)); });
}

Sequence NewSequence() {
  const auto timeline = std::make_shared<Timeline>();
  Schedule(timeline);
  return Sequence(timeline);
}

Sequence DelayedCall(float seconds, Callback callback) {
  // Unscaled time is set on the outer sequence because the scheduler picks the delta there; the
  // steps have no say in it.
  return NewSequence().SetUnscaled().AppendInterval(seconds).AppendCallback(std::move(callback));
}

Tween Animate(std::optional<Ref<Object>> target, float seconds, TrackSource source) {
  const auto motion = std::make_shared<Motion>(target, seconds, std::move(source));
  Schedule(motion);
  return Tween(motion);
}

Tween Float(float from, float to, float seconds, Action<float> set) {
  // Without a target, only an owner can tie this tween to an object's life. The start is the given
  // `from`, so a relative tween from 2 by 5 ends at 7.
  return Animate(std::nullopt, seconds, [=](bool relative) { return Between(from, to, relative, set); });
}

}  // namespace platform::tween
