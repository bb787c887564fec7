// The base of every kind of tween: the run's life cycle, delay, loops and callbacks. Tweens are made with
// std::make_shared.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/tween/itween.h"
#include "framework/tween/tweener.h"

namespace Vandrel {

// A tween callback that takes no memory of its own until a handler joins it. Most tweens have none, and
// raising one that nobody joined costs a test.
template <class... Args>
class TweenEvent {
 public:
  using Listener = platform::Action<Args...>;

  TweenEvent() = default;
  TweenEvent(const TweenEvent&) = delete;
  TweenEvent& operator=(const TweenEvent&) = delete;

  void operator+=(const Listener& listener) { Joined() += listener; }
  void operator-=(const Listener& listener) {
    if (event_) *event_ -= listener;
  }
  void operator()(Args... args) const {
    if (event_) (*event_)(args...);
  }
  int Count() const { return event_ ? event_->Count() : 0; }
  explicit operator bool() const { return Count() > 0; }
  void Clear() {
    if (event_) event_->Clear();
  }

 private:
  platform::Event<Args...>& Joined() {
    if (!event_) event_ = std::make_unique<platform::Event<Args...>>();
    return *event_;
  }

  std::unique_ptr<platform::Event<Args...>> event_;
};

// Any callback may end, restart or drop the tween that runs it. So each operation holds a reference to the
// tween while it works, and stops when it finds that its run is no longer the current one.
class Tween : public virtual ITween, public std::enable_shared_from_this<Tween> {
 public:
  // Unplayed tweens of one value: an int, float, vector, rectangle, colour or quaternion.
  template <class Get, class T = std::decay_t<std::invoke_result_t<Get&>>>
  static TweenPtr To(Get currValueGetter, typename Tweener<T>::Setter setter,
                     typename Tweener<T>::Getter finalValueGetter, float duration,
                     typename Tweener<T>::Validation validation = {}) {
    return Over(
        {std::make_shared<TypedTweener<T>>(std::move(currValueGetter), std::move(setter),
                                           std::move(finalValueGetter), duration, std::move(validation))});
  }

  // Euler angles.
  static TweenPtr To(Vector3Tweener::Getter currValueGetter, Vector3Tweener::Setter setter,
                     Vector3Tweener::Getter finalValueGetter, RotationMode rotationMode, float duration,
                     Vector3Tweener::Validation validation = {});

  // Several values side by side: one for each index that all three lists have.
  template <class T>
  static TweenPtr To(const std::vector<std::function<T()>>& currValueGetter,
                     const std::vector<typename Tweener<T>::Setter>& setter,
                     const std::vector<typename Tweener<T>::Getter>& finalValueGetter, float duration,
                     const typename Tweener<T>::Validation& validation = {}) {
    std::vector<TweenerPtr> tweeners;
    for (std::size_t i = 0; i < currValueGetter.size() && i < setter.size() && i < finalValueGetter.size();
         ++i) {
      tweeners.push_back(std::make_shared<TypedTweener<T>>(currValueGetter[i], setter[i], finalValueGetter[i],
                                                           duration, validation));
    }
    return Over(tweeners);
  }

  float TimeScale() const final { return timeScale_; }
  int Loops() const final { return loops_; }
  ResetMode LoopResetMode() const final { return loopResetMode_; }
  TimeMode GetTimeMode() const final { return timeMode_; }
  UpdateMode GetUpdateMode() const final { return updateMode_; }
  bool IsPlaying() const final { return isPlaying_; }
  bool IsCompleted() const final { return isCompleted_; }

  TweenPtr OnTimeScaleChanged(platform::Action<float> onTimeScaleChange) final;
  TweenPtr OnStart(TweenCallback onStart) final;
  TweenPtr OnStartLate(TweenCallback onStart) final;
  TweenPtr OnLoop(TweenCallback onLoop) final;
  TweenPtr OnReset(TweenCallback onReset) final;
  TweenPtr OnComplete(TweenCallback onComplete) final;
  TweenPtr OnKill(TweenCallback onKill) final;
  TweenPtr OnCompleteOrKill(TweenCallback onCompleteOrKill) final;

  float GetDuration() const final { return OnGetDuration(); }
  float GetElapsed() const final;
  float GetNormalizedProgress() const final;
  int GetTweensCount() const final { return OnGetTweensCount(); }
  int GetPlayingTweensCount() const final { return OnGetPlayingTweensCount(); }

  TweenPtr SetTimeScale(float timeScale, TimeMode timeMode = TimeMode::Unscaled) final;
  TweenPtr SetUpdateMode(UpdateMode updateMode) final;
  TweenPtr SetEase(Ease ease) final;
  TweenPtr SetEase(const OptionalCurve& animationCurve) final;
  TweenPtr SetEase(const Interpolator& interpolator) final;
  TweenPtr SetLoops(int loops, ResetMode resetMode = ResetMode::InitialValues) final;
  TweenPtr Delay(float seconds) override;

  void Complete() final;
  void Kill() final;
  void Reset(bool kill, ResetMode resetMode = ResetMode::InitialValues) final;
  void Replay() final;
  void Play() final;
  void Pause() final { isPlaying_ = false; }
  platform::Task<> AwaitCompleteOrKill(const platform::CancellationToken& cancellationToken = {}) final;
  void Goto(float elapsed) final { OnGoto(elapsed); }

  // The rest is for the engine's own classes: the manager and the containers.

  void Start(bool isCompletingInstantly);
  void SetEase(EaseDelegate easeFunction);

  bool IsNested() const { return isNested_; }  // A container drives it, and the manager ignores it.
  void SetIsNested(bool isNested) { isNested_ = isNested; }
  bool IsAlive() const { return isAlive_; }  // It stands in one of the manager's lists.
  void SetIsAlive(bool isAlive) { isAlive_ = isAlive; }
  // Whether `tween` is this one or lies anywhere inside it.
  virtual bool Contains(const Tween& tween) const { return &tween == this; }

  virtual void OnTweenUpdate() {}  // The caller holds a reference to the tween.
  virtual void OnTimeDelayChange(float) {}
  virtual void OnEaseDelegateChange(const EaseDelegate&) {}
  virtual void OnTimeScaleChange(float) {}
  virtual void OnTimeModeChange(TimeMode) {}
  virtual float OnGetDuration() const = 0;
  virtual float OnGetElapsed() const = 0;
  virtual int OnGetTweensCount() const { return 1; }
  virtual int OnGetPlayingTweensCount() const { return isPlaying_ ? 1 : 0; }
  virtual void OnGoto(float) {}

 protected:
  virtual bool Loopable() const { return true; }
  virtual void OnTweenStart(bool isCompletingInstantly) = 0;
  virtual void OnTweenKill() {}
  virtual void OnTweenComplete() {}
  virtual void OnTweenReset(bool /*kill*/, ResetMode) {}
  virtual void OnTweenStartLoop(ResetMode) { OnTweenStart(false); }

  // Ends the run: begins the next loop, or completes.
  void NewMarkCompleted();
  // The same, as the last step of the kind's start. A loop that it begins starts once the kind's start has
  // returned, exactly where its start would have run in a nested call, so that loops of runs that take no
  // time follow one another instead of nesting ever deeper.
  void EndRunInStart();
  // Counts this beat towards the delay; true while the run must still wait.
  bool ValidateDelay() { return timeDelay > 0 && !markDelayCompelted && WaitOutDelay(); }
  float FrameTime() const;

  float timeDelay = 0;
  float elapsedDelay = 0;

 private:
  static TweenPtr Over(const std::vector<TweenerPtr>& tweeners);

  void EndRun(bool inStart);
  bool NewLoop(ResetMode loopResetMode, bool inStart);
  // Steps 1 to 4 of a start: all but the late-start callback.
  void BeginRun(bool isCompletingInstantly);
  bool WaitOutDelay();
  void RewindDelay();
  template <class... Args>
  TweenPtr Replace(TweenEvent<Args...>& event, const platform::Action<Args...>& handler);

  // What every beat reads comes first, to share a cache line.
  bool markDelayCompelted = false;
  bool isPlaying_ = false;
  bool isCompleted_ = false;
  bool isNested_ = false;
  bool isAlive_ = false;

  unsigned run_ = 0;                         // Changes whenever a run starts or ends.
  int startsUnderWay_ = 0;                   // Calls of Start and loops on the stack.
  bool inKindStart_ = false;                 // Start is calling the kind's OnTweenStart.
  std::optional<ResetMode> loopAfterStart_;  // A loop begun by EndRunInStart, which Start runs next.
  int loops_ = 0;
  int _loopsRemaining = 0;
  float timeScale_ = 1;
  ResetMode loopResetMode_ = ResetMode::InitialValues;
  TimeMode timeMode_ = TimeMode::Unscaled;
  UpdateMode updateMode_ = UpdateMode::Update;
  std::vector<platform::CancellationRegistration> killers_;

 protected:
  EaseDelegate EaseFunction = Interpolator::Get(Ease::Linear);

 public:
  // For handlers that are attached and detached one by one.
  TweenEvent<> OnStartCallback, OnStartLateCallback, OnLoopCallback, OnResetCallback;
  TweenEvent<> OnCompleteCallback, OnKillCallback, OnCompleteOrKillCallback;
  TweenEvent<float> OnTimeScaleChangedCallback;
};

}  // namespace Vandrel
