/*
 * Starts, updates and completes the children together, and ends the run once none is left in
 * _playingTweens, be it during the start, an update or a completion.
 */
#include "framework/tween/group_tween.h"

namespace Vandrel {

bool GroupTween::Add(const TweenPtr& tween) {
  auto child = AsChild(tween, "Tried to Add a null Tween on GroupTween");
  if (IsPlaying() || !TweenUtils::CanAddTween(this, child.get())) return false;
  Adopt(std::move(child));
  return true;
}

void GroupTween::OnTweenStart(bool isCompletingInstantly) {
  const auto start = [&](Tween& child) { child.Start(isCompletingInstantly); };
  _playingTweens.Assign(_tweens);
  // The children may all finish within their own start, and then the group ends without waiting
  // for an update.
  if (_playingTweens.Sweep(start) && _playingTweens.Empty()) EndRunInStart();
}

void GroupTween::OnTweenUpdate() {
  if (ValidateDelay()) return;
  const auto update = [](Tween& child) {
    if (child.IsPlaying()) child.OnTweenUpdate();
  };
  if (_playingTweens.Sweep(update) && _playingTweens.Empty()) NewMarkCompleted();
}

void GroupTween::OnTweenComplete() {
  if (_playingTweens.Drain(CompleteChild)) NewMarkCompleted();
}

void GroupTween::OnGoto(float fraction) {
  // A fraction of 0.5 sends children of 2 and 4 seconds to 1 and 2 seconds.
  for (const auto& child : _tweens) child->OnGoto(child->OnGetDuration() * fraction);
}

}  // namespace Vandrel
