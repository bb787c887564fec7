/*
 * Runs a tween's life: Start begins a run, EndRun begins the next loop or completes, and Kill
 * breaks a run off. Callbacks may call back into the same tween, so run_ changes at each start and
 * end, and steps that must not go on for a stale run compare it with a saved copy. A shared
 * pointer held by the outer call keeps the tween alive meanwhile. Play only hands the tween to the
 * manager.
 */
#include "framework/tween/tween.h"

#include <utility>

#include "framework/math/compare.h"
#include "framework/runtime/runtime.h"
#include "framework/tween/interpolation_tween.h"
#include "framework/tween/tween_manager.h"

namespace Vandrel {

using namespace platform;

namespace {

// SetLoops stores any negative count as this, and NewLoop never counts it down.
constexpr int kEndless = -1;

// Counts a call in for as long as the scope lasts, also when a callback throws. It holds a
// reference into the tween, so the shared pointer must be taken before it and thus released after
// it.
class DepthScope {
 public:
  explicit DepthScope(int& depth) : depth_(++depth) {}
  ~DepthScope() { --depth_; }

 private:
  int& depth_;
};

// Listens for a tween's complete-or-kill callback for as long as it exists.
class EndWatch : public Wait {
 public:
  explicit EndWatch(Tween& tween) : tween_(tween.weak_from_this()) {
    tween.OnCompleteOrKillCallback += handler_;
  }
  ~EndWatch() override {
    if (const auto tween = tween_.lock()) tween->OnCompleteOrKillCallback -= handler_;
  }
  bool IsOver() override { return *ended_; }

 private:
  std::weak_ptr<Tween> tween_;
  std::shared_ptr<bool> ended_ = std::make_shared<bool>(false);
  // Shares the flag instead of capturing the watch, so a copy of the handler stays valid after the
  // watch is gone. It must be declared after ended_, which it copies.
  TweenCallback handler_ = [ended = ended_] { *ended = true; };
};

Task<> AwaitEnd(std::unique_ptr<EndWatch> watch) {
  Wait& end = *watch;
  if (!end.IsOver()) co_await end;
  watch.reset();
}

}  // namespace

TweenPtr Tween::Over(const std::vector<TweenerPtr>& tweeners) {
  const auto tween = std::make_shared<InterpolationTween>();
  for (const TweenerPtr& tweener : tweeners) tween->Add(tweener);
  return tween;
}

TweenPtr Tween::To(Vector3Tweener::Getter currValueGetter, Vector3Tweener::Setter setter,
                   Vector3Tweener::Getter finalValueGetter, RotationMode rotationMode, float duration,
                   Vector3Tweener::Validation validation) {
  return Over({std::make_shared<Vector3RotationTweener>(std::move(currValueGetter), std::move(setter),
                                                        std::move(finalValueGetter), rotationMode, duration,
                                                        std::move(validation))});
}

template <class... Args>
TweenPtr Tween::Replace(TweenEvent<Args...>& event, const Action<Args...>& handler) {
  const TweenPtr self = shared_from_this();
  // Drops every handler on this event, including those attached with +=.
  event.Clear();
  event += handler;
  return self;
}

TweenPtr Tween::OnTimeScaleChanged(Action<float> onTimeScaleChange) {
  return Replace(OnTimeScaleChangedCallback, onTimeScaleChange);
}
TweenPtr Tween::OnStart(TweenCallback onStart) { return Replace(OnStartCallback, onStart); }
TweenPtr Tween::OnStartLate(TweenCallback onStart) { return Replace(OnStartLateCallback, onStart); }
TweenPtr Tween::OnLoop(TweenCallback onLoop) { return Replace(OnLoopCallback, onLoop); }
TweenPtr Tween::OnReset(TweenCallback onReset) { return Replace(OnResetCallback, onReset); }
TweenPtr Tween::OnComplete(TweenCallback onComplete) { return Replace(OnCompleteCallback, onComplete); }
TweenPtr Tween::OnKill(TweenCallback onKill) { return Replace(OnKillCallback, onKill); }
TweenPtr Tween::OnCompleteOrKill(TweenCallback onCompleteOrKill) {
  return Replace(OnCompleteOrKillCallback, onCompleteOrKill);
}

float Tween::GetElapsed() const {
  if (isPlaying_) return OnGetElapsed();
  return isCompleted_ ? OnGetDuration() : 0;
}

float Tween::GetNormalizedProgress() const {
  const float duration = OnGetDuration();
  return duration <= 0 ? 0 : GetElapsed() * (1 / duration);
}

TweenPtr Tween::SetTimeScale(float timeScale, TimeMode timeMode) {
  const TweenPtr self = shared_from_this();
  timeMode_ = timeMode;
  OnTimeModeChange(timeMode);
  if (!M::Approximately(timeScale_, timeScale)) {
    timeScale_ = timeScale;
    OnTimeScaleChange(timeScale);
    OnTimeScaleChangedCallback(timeScale);
  }
  return self;
}

TweenPtr Tween::SetUpdateMode(UpdateMode updateMode) {
  updateMode_ = updateMode;
  return shared_from_this();
}

void Tween::SetEase(EaseDelegate easeFunction) {
  EaseFunction = easeFunction;
  OnEaseDelegateChange(easeFunction);
}

TweenPtr Tween::SetEase(Ease ease) {
  SetEase(Interpolator::Get(ease));
  return shared_from_this();
}

TweenPtr Tween::SetEase(const OptionalCurve& animationCurve) {
  if (!animationCurve) throw ArgumentNullError("Tried to SetEase with a null AnimationCurve on Tween");
  SetEase(Interpolator::Get(animationCurve));
  return shared_from_this();
}

TweenPtr Tween::SetEase(const Interpolator& interpolator) {
  return interpolator.ease == Ease::CustomCurve ? SetEase(interpolator.customCurve)
                                                : SetEase(interpolator.ease);
}

TweenPtr Tween::SetLoops(int loops, ResetMode resetMode) {
  // Counts further runs after the first: with 2, NewLoop takes the count to 1, then 0, and the
  // third run completes.
  loops_ = _loopsRemaining = loops < 0 ? kEndless : loops;
  loopResetMode_ = resetMode;
  return shared_from_this();
}

TweenPtr Tween::Delay(float seconds) {
  timeDelay = seconds;
  OnTimeDelayChange(seconds);
  return shared_from_this();
}

// A run that ends as the last step of its kind's start and begins a loop would have that loop's start run
// inside its own, and so on for every loop, each late-start and loop callback waiting for the starts below
// it to return. Here the loops that would nest run one after another, and the callbacks they owe follow in
// the order the nested calls would give: for each loop begun here, innermost first, its late start and then
// its loop callback; the late start of this call comes last.
void Tween::Start(bool isCompletingInstantly) {
  const auto self = shared_from_this();
  const DepthScope depth(startsUnderWay_);
  BeginRun(isCompletingInstantly);
  int loopsBegun = 0;
  while (loopAfterStart_) {
    // Taken out before the run begins, since BeginRun may ask for another loop by setting it
    // again.
    const ResetMode loopResetMode = *std::exchange(loopAfterStart_, std::nullopt);
    const unsigned run = run_;
    Reset(false, loopResetMode);
    if (run != run_) break;
    BeginRun(false);
    ++loopsBegun;
  }
  for (; loopsBegun > 0; --loopsBegun) {
    OnStartLateCallback();
    OnLoopCallback();
  }
  OnStartLateCallback();
}

void Tween::BeginRun(bool isCompletingInstantly) {
  Kill();

  const unsigned run = ++run_;
  isPlaying_ = true;
  isCompleted_ = false;
  RewindDelay();
  OnStartCallback();
  // The start callback killed or restarted the tween, so the kind must not start for this run.
  if (run != run_) return;
  // The old value is put back, not false, because a start can be nested within another start of
  // the same tween.
  const bool outer = std::exchange(inKindStart_, true);
  try {
    OnTweenStart(isCompletingInstantly);
  } catch (...) {
    inKindStart_ = outer;
    throw;
  }
  inKindStart_ = outer;
}

void Tween::NewMarkCompleted() { EndRun(false); }

void Tween::EndRunInStart() { EndRun(inKindStart_); }

void Tween::EndRun(bool inStart) {
  if (!isPlaying_) return;
  const auto self = shared_from_this();
  if (NewLoop(loopResetMode_, inStart)) return;

  // State changes before the callbacks, so a handler sees a completed tween and can start it again
  // without that being undone here.
  ++run_;
  isPlaying_ = false;
  isCompleted_ = true;
  OnTweenComplete();
  OnCompleteCallback();
  OnCompleteOrKillCallback();
}

// An endless tween whose loop would begin inside one of its own starts or loops would never come back, so
// it completes instead.
bool Tween::NewLoop(ResetMode loopResetMode, bool inStart) {
  if (_loopsRemaining == 0 || !Loopable()) return false;
  if (startsUnderWay_ > 0 && _loopsRemaining == kEndless) return false;
  if (_loopsRemaining > 0) --_loopsRemaining;
  if (inStart) {
    // Leaves the loop for Start to run once OnTweenStart has returned; reporting true keeps EndRun
    // from completing.
    loopAfterStart_ = loopResetMode;
    return true;
  }

  const DepthScope depth(startsUnderWay_);
  const unsigned run = run_;
  Reset(false, loopResetMode);
  if (run == run_) {
    Start(false);
    OnLoopCallback();
  }
  return true;
}

void Tween::Kill() {
  if (!isPlaying_) return;
  const auto self = shared_from_this();
  ++run_;
  isPlaying_ = false;
  isCompleted_ = true;
  OnTweenKill();
  OnKillCallback();
  OnCompleteOrKillCallback();
}

void Tween::Complete() {
  const auto self = shared_from_this();
  // The start callbacks still run for a tween completed before it ever played, and the true lets a
  // step such as CallbackTween skip its action.
  if (!isPlaying_ && !isCompleted_) Start(true);
  // EndRun calls this again if the run is still playing, so each kind must accept being completed
  // twice.
  OnTweenComplete();
  // With no loops left, the call below completes instead of looping.
  _loopsRemaining = 0;
  NewMarkCompleted();
}

void Tween::Reset(bool kill, ResetMode resetMode) {
  const auto self = shared_from_this();
  if (kill) {
    Kill();
    // A kill handler may have started the tween again.
    isPlaying_ = false;
  }
  isCompleted_ = false;
  RewindDelay();
  OnTweenReset(kill, resetMode);
  OnResetCallback();
}

void Tween::Replay() {
  const auto self = shared_from_this();
  Reset(true, ResetMode::InitialValues);
  Play();
}

void Tween::Play() { TweenManager::Add(shared_from_this()); }

// Not a coroutine itself: it must listen from now on, not from when the task is first awaited.
Task<> Tween::AwaitCompleteOrKill(const CancellationToken& cancellationToken) {
  if (!isPlaying_) return {};
  const auto self = shared_from_this();
  // Listening starts before the token is registered, so a kill during Register shows in the IsOver
  // test at the end.
  auto watch = std::make_unique<EndWatch>(*this);
  auto killer = cancellationToken.Register([weak = weak_from_this()] {
    if (const auto tween = weak.lock()) tween->Kill();
  });
  if (killer) killers_.push_back(std::move(killer));
  return watch->IsOver() ? Task<>() : AwaitEnd(std::move(watch));
}

float Tween::FrameTime() const {
  // A 0.02 second frame with a manager scale of 0.5 and an own scale of 2 counts as 0.02.
  return Runtime::GetDeltaTime(timeMode_) * TweenManager::TimeScale() * timeScale_;
}

bool Tween::WaitOutDelay() {
  elapsedDelay += FrameTime();
  if (elapsedDelay < timeDelay) return true;
  // Cuts off the excess: with a delay of 0.05 and frames of 0.02, the third beat reaches 0.06 and
  // is set back to 0.05.
  elapsedDelay = timeDelay;
  markDelayCompelted = true;
  return false;
}

void Tween::RewindDelay() {
  // A WaitTween keeps its clock in this field, so starting or resetting one rewinds it too.
  elapsedDelay = 0;
  markDelayCompelted = false;
}

}  // namespace Vandrel
