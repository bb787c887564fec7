/*
 * Runs an animator's current state once a frame and fades its target by it. Play picks a state and
 * restarts its clock; OnLateStep advances the clock, sets the alpha and calls Play again when the
 * state leads to another.
 */
#include "platform/ui/animator.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/scene/time.h"

namespace platform {

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
  type.Field("name", &AnimatorState::name)
      .Field("duration", &AnimatorState::duration)
      .Field("fromAlpha", &AnimatorState::fromAlpha)
      .Field("toAlpha", &AnimatorState::toAlpha)
      .Field("next", &AnimatorState::next);
}

void Animator::Describe(TypeBuilder<Animator>& type) {
  type.Field("states", &Animator::states).Field("target", &Animator::target).Field("speed", &Animator::speed);
}

void Animator::Play(std::string_view state) {
  const auto found =
      std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == state; });
  if (found == states.end())
    return Log::Warning(Name() + ": no animator state is named " + std::string(state));
  current_ = static_cast<std::size_t>(found - states.begin());
  elapsed_ = 0;
}

void Animator::OnLateStep() {
  // Before the check below, so that listeners get their turn even when there is no state to play.
  for (const auto& listener : GetObject().GetComponents<IAnimatorIKListener>()) listener->OnAnimatorIK(0);
  if (current_ >= states.size()) return;
  const AnimatorState& state = states[current_];
  // The move to the next state happens only in the frame that passes the end. If that name is
  // unknown, Play therefore warns once and not every frame. Time past the end is dropped: a step
  // from 0.9 to 1.1 of a one-second state starts the next at 0.
  const bool wasOver = elapsed_ > state.duration;
  elapsed_ += Time::Delta() * speed;
  const float progress = state.duration > 0 ? elapsed_ / state.duration : 1;
  if (target) target->SetColor(target->GetColor().WithAlpha(Lerp(state.fromAlpha, state.toAlpha, progress)));
  if (!wasOver && elapsed_ > state.duration && !state.next.empty()) Play(state.next);
}

}  // namespace platform
