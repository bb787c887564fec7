/*
 * Runs steps one after another, a step being an appended tween or a group of joined ones. Only the
 * front of the playing list runs; an update that finds it finished takes it off and starts the
 * next. Callbacks inside a step may restart the sequence, so updating and completing compare the
 * list's version afterwards and stop if it changed.
 */
#include "framework/tween/sequence.h"

#include "framework/tween/group_tween.h"
#include "framework/tween/simple_steps.h"

namespace Vandrel {

using platform::Action;

namespace {

// `position` is a time, or a fraction for a group.
void MoveStep(Tween& step, float position) {
  if (step.IsPlaying()) return step.OnGoto(position);
  step.OnStartLate([&step, position] {
    step.OnStartLate(nullptr);
    step.OnGoto(position);
  });
}

}  // namespace

void Sequence::Append(const TweenPtr& tween) {
  auto step = AsChild(tween, "Tried to Append a null Tween on Sequence");
  if (!TweenUtils::CanAddTween(this, step.get())) return;
  openGroup_ = nullptr;
  Adopt(std::move(step));
}

// After Append(A), Join(B), Join(C) the steps are A, then a group of B and C: joining does not
// reach back to A.
void Sequence::Join(const TweenPtr& tween) {
  if (!TweenUtils::CanAddTween(this, AsChild(tween, "Tried to Join a null Tween on Sequence").get())) return;
  if (!openGroup_) {
    auto group = std::make_shared<GroupTween>();
    openGroup_ = group.get();
    Adopt(std::move(group));
  }
  if (openGroup_->Add(tween)) _cachedCalculatedDuration.reset();
}

void Sequence::AppendCallback(Action<> callback, bool callIfCompletingInstantly) {
  Append(std::make_shared<CallbackTween>(callback, callIfCompletingInstantly));
}

void Sequence::JoinCallback(Action<> callback, bool callIfCompletingInstantly) {
  Join(std::make_shared<CallbackTween>(callback, callIfCompletingInstantly));
}

void Sequence::AppendResetableCallback(Action<> callback, Action<> reset, bool callIfCompletingInstantly) {
  Append(std::make_shared<ResetableCallbackTween>(callback, reset, callIfCompletingInstantly));
}

void Sequence::JoinResetableCallback(Action<> callback, Action<> reset, bool callIfCompletingInstantly) {
  Join(std::make_shared<ResetableCallbackTween>(callback, reset, callIfCompletingInstantly));
}

void Sequence::OnTweenStart(bool isCompletingInstantly) {
  _playingTweens.Assign(_tweens);
  if (_playingTweens.Empty()) return EndRunInStart();
  _playingTweens.Front().Start(isCompletingInstantly);
}

void Sequence::OnTweenUpdate() {
  if (ValidateDelay()) return;
  if (!_playingTweens.Empty()) {
    const unsigned version = _playingTweens.Version();
    Tween& step = _playingTweens.Front();
    if (step.IsPlaying()) step.OnTweenUpdate();
    // The version is checked before popping: after a restart the front is a new step, which would
    // be lost.
    if (version != _playingTweens.Version() || step.IsPlaying()) return;
    _playingTweens.PopFront();
  }
  if (_playingTweens.Empty()) return NewMarkCompleted();
  _playingTweens.Front().Start(false);
}

void Sequence::OnTweenComplete() {
  const unsigned version = _playingTweens.Version();
  // Indexing up to a fixed count means that tweens appended by a callback neither break the loop
  // nor get completed.
  for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
    CompleteChild(*_tweens[i]);
    if (version != _playingTweens.Version()) return;
  }
  _playingTweens.Clear();
  NewMarkCompleted();
}

// With steps lasting 2 and 3, an `elapsed` of 4 puts the first at 2 and the second at 2, or at 2/3
// if it is a group. Exactly 2 stops at the end of the first.
void Sequence::OnGoto(float elapsed) {
  for (const auto& step : _tweens) {
    const float duration = step->OnGetDuration();
    const bool passed = elapsed > duration;
    if (dynamic_cast<GroupTween*>(step.get())) {
      MoveStep(*step, passed ? 1 : duration > 0 ? elapsed / duration : 0);
    } else {
      MoveStep(*step, passed ? duration : elapsed);
    }
    if (!passed) return;
    elapsed -= duration;
  }
}

}  // namespace Vandrel
