/*
 * Ends callback steps within their own start, and ends a wait step once the frame time it has
 * gathered reaches its length.
 */
#include "framework/tween/simple_steps.h"

namespace Vandrel {

using platform::NotImplementedError;

TweenPtr CallbackTween::Delay(float) { throw NotImplementedError("Delay() can not use for CallbackTween"); }

void CallbackTween::OnTweenStart(bool isCompletingInstantly) {
  if (!isCompletingInstantly || _callIfCompletingInstantly) _action();
  EndRunInStart();
}

TweenPtr ResetableCallbackTween::Delay(float) {
  throw NotImplementedError("Delay() can not use for ResetableCallbackTween");
}

TweenPtr WaitTween::Delay(float) { throw NotImplementedError("Delay() can not use for WaitTween"); }

void WaitTween::OnTweenUpdate() {
  elapsedDelay += FrameTime();
  if (elapsedDelay >= timeDelay) NewMarkCompleted();
}

void WaitTween::OnTweenComplete() {
  // Puts the clock at full length first. When EndRun makes this call, the run is already over and
  // the NewMarkCompleted below does nothing.
  elapsedDelay = timeDelay;
  NewMarkCompleted();
}

}  // namespace Vandrel
