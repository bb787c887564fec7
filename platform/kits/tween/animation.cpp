/*
 * Spends each frame's seconds on an animation: first on its delay, then on Run, which a Motion
 * uses to show eased progress and a Timeline to advance its steps in order. Time left over at
 * completion is handed back, so that the next step of a timeline starts without losing it. Any
 * callback may kill the animation or destroy its owner, so life is checked again after each one.
 */
#include "platform/kits/tween/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace platform::tween {

std::optional<float> Animation::Advance(float seconds) {
  if (!StillAlive() || arrived_) return {};
  if (!started_) {
    if (seconds < delay) {
      delay -= seconds;
      return {};
    }
    // With a delay of 0.3 left, a frame of 0.4 s passes 0.1 on to Run.
    seconds -= std::max(delay, 0.0f);
    started_ = true;
    if (!Notify(onStart)) return {};
  }

  const std::optional<float> left = Run(seconds);
  arrived_ = left.has_value();
  if (!Notify(onUpdate) || !left) return {};

  ended_ = true;
  Notify(onComplete);
  Notify(onKill);
  return left;
}

void Animation::Kill() {
  if (!StillAlive()) return;
  // Set before the parts are killed, so that an onKill among them which kills this animation again
  // has no effect.
  ended_ = true;
  KillParts();
  Notify(onKill);
}

bool Animation::Notify(const Callback& callback) {
  if (callback && !IsOrphaned()) Guarded(callback);
  return StillAlive();
}

bool Animation::StillAlive() {
  if (IsOrphaned()) ended_ = true;
  return !ended_;
}

Motion::Motion(std::optional<Ref<Object>> target, float seconds, TrackSource source)
    : target_(target), duration_(seconds > 0 ? seconds : 0), source_(std::move(source)) {}

std::optional<float> Motion::Run(float seconds) {
  // Made only now, after the delay and onStart, so the start value is the one the target has when
  // motion begins.
  if (!track_) track_ = source_(relative);

  const int count = std::max(cycles, 1);
  const double length = double{duration_} * count;
  const bool endless = cycles < 0 && seconds != kToTheEnd;
  elapsed_ += seconds;

  // Three cycles of 1 s at 3.25 s show the end of cycle 2, counted from 0, and leave 0.25. For
  // kToTheEnd the rest is still infinite, which completes the following steps too; an endless
  // motion then counts as one cycle.
  if (!endless && elapsed_ >= length) {
    const auto left = static_cast<float>(elapsed_ - length);
    Show(count - 1, 1);
    return left;
  }
  const double position = duration_ > 0 ? elapsed_ / duration_ : 0;
  const double cycle = std::floor(position);
  Show(cycle, static_cast<float>(position - cycle));
  return {};
}

void Motion::Show(double cycle, float progress) {
  // Odd cycles run back: a quarter into cycle 1 shows 0.75, and a yoyo of two cycles ends at its
  // start.
  const bool backwards = loopType == LoopType::Yoyo && std::fmod(cycle, 2) == 1;
  const float t = backwards ? 1 - progress : progress;
  track_(t == 0 || t == 1 ? t : Evaluate(ease, t));  // The ends are exact whatever the curve's rounding.
}

void Motion::Rewind() {
  elapsed_ = 0;
  if (track_) track_(0);
}

void Timeline::Append(std::shared_ptr<Animation> step) {
  step->nested = true;
  steps_.push_back(std::move(step));
}

bool Timeline::IsOrphaned() const {
  return Animation::IsOrphaned() || (current_ < steps_.size() && steps_[current_]->IsOrphaned());
}

std::optional<float> Timeline::Run(float seconds) {
  while (current_ < steps_.size()) {
    const std::size_t index = current_;
    Animation& step = *steps_[index];
    // A step that was killed on its own is passed over.
    if (!step.HasEnded()) seconds = step.Advance(seconds).value_or(seconds == kToTheEnd ? seconds : 0);
    // A step killed by its own callback hands back no time, so the next one starts in this same
    // frame with 0 seconds, or with kToTheEnd if that was asked for.
    if (HasEnded() || IsOrphaned() || !step.HasEnded()) return {};
    current_ = index + 1;
  }
  return seconds;
}

void Timeline::KillParts() {
  for (std::size_t i = current_; i < steps_.size(); ++i) steps_[i]->Kill();
}

}  // namespace platform::tween
