// What the tween handles point at: one piece of timed work with its delay, owner and callbacks.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/kits/tween/tween.h"

namespace platform::tween {

// Whoever calls into an animation holds a reference to it, since a callback may drop every other one.
class Animation {
 public:
  virtual ~Animation() = default;

  // Spends up to `seconds`. Gives the time left over once the animation has completed, else nothing.
  // kToTheEnd completes it whatever its length.
  std::optional<float> Advance(float seconds);
  void Kill();

  bool HasEnded() const { return ended_; }
  virtual bool IsOrphaned() const { return owner && !*owner; }
  void Abandon() { ended_ = true; }

  float delay = 0;  // Seconds still to wait.
  bool unscaled = false;
  bool nested = false;  // A sequence advances it, not the scheduler.
  std::optional<Ref<Object>> owner;
  Callback onStart, onUpdate, onComplete, onKill;

 protected:
  virtual std::optional<float> Run(float seconds) = 0;
  virtual void KillParts() {}

  // Runs a callback; false when the animation has ended by then.
  bool Notify(const Callback& callback);

 private:
  bool StillAlive();

  bool started_ = false;
  bool arrived_ = false;  // At its end, though the last onUpdate may still be running.
  bool ended_ = false;
};

inline constexpr float kToTheEnd = std::numeric_limits<float>::infinity();

// Shows a target at an eased progress.
using Track = std::function<void(float progress)>;
// Reads the target's start value and gives the track that leads on from it.
using TrackSource = std::function<Track(bool relative)>;

class Motion final : public Animation {
 public:
  Motion(std::optional<Ref<Object>> target, float seconds, TrackSource source);

  bool IsOrphaned() const override { return Animation::IsOrphaned() || (target_ && !*target_); }
  void Rewind();

  Ease ease = kDefaultEase;
  bool relative = false;
  int cycles = 1;
  LoopType loopType = LoopType::Restart;

 private:
  std::optional<float> Run(float seconds) override;
  void Show(double cycle, float progress);

  std::optional<Ref<Object>> target_;
  float duration_;
  double elapsed_ = 0;  // Over all cycles; a float would stop counting in an endless tween.
  TrackSource source_;
  Track track_;
};

class Timeline final : public Animation {
 public:
  bool IsOrphaned() const override;
  void Append(std::shared_ptr<Animation> step);

 private:
  std::optional<float> Run(float seconds) override;
  void KillParts() override;

  std::vector<std::shared_ptr<Animation>> steps_;
  std::size_t current_ = 0;
};

// Hands an animation to the world's scheduler, which advances it once a frame.
void Schedule(std::shared_ptr<Animation> animation);

// Makes and schedules a tween. `target` is absent for one that animates no engine object.
Tween Animate(std::optional<Ref<Object>> target, float seconds, TrackSource source);

// The straight track from `from` to `to`, or by `to` when `relative`.
template <class T, class Set>
Track Between(T from, T to, bool relative, Set set) {
  const T end = relative ? from + to : to;
  return [=](float progress) { set(progress == 1 ? end : from + (end - from) * progress); };
}

// A tween of one property of an object, given the property's getter and setter.
template <class Target, class Get, class Set, class T>
Tween AnimateProperty(Ref<Target> target, Get get, Set set, T to, float seconds) {
  return Animate(target, seconds, [=](bool relative) {
    return Between<T>(std::invoke(get, *target), to, relative,
                      [=](T value) { std::invoke(set, *target, value); });
  });
}

}  // namespace platform::tween
