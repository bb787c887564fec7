// The tween library. A tween plays from the moment it is made, reads its start value when its delay is
// over, and is gone once it has completed or been killed:
//
//   glide_.Kill();
//   glide_ = tween::Move(transform, to, 0.3f).SetEase(Ease::OutBack).SetOwner(this).OnComplete([this] {...});
//   tween::NewSequence().SetOwner(this).Append(tween::Jump(...)).AppendInterval(1).AppendCallback(...);
//
// `Tween` and `Sequence` are handles. They may be copied, kept or dropped, and one that is empty or whose
// tween is gone ignores every call. When its target or owner is destroyed, a tween ends without running any
// callback, and so does the sequence it is part of. A callback that throws is logged.
#pragma once

#include <memory>

#include "platform/core/delegate.h"
#include "platform/kits/tween/ease.h"
#include "platform/math/vector.h"

namespace platform {
class Transform;
}

namespace platform::tween {

class Animation;
using Callback = Action<>;

enum class LoopType { Restart, Yoyo };
inline constexpr int kEndless = -1;

// What tweens and sequences have in common. Each callback setter replaces the callback set before.
template <class Self>
class Control {
 public:
  Control() = default;
  explicit Control(std::weak_ptr<Animation> animation) : animation_(std::move(animation)) {}

  bool IsActive() const;  // Made, and not ended yet.

  Self SetDelay(float seconds) const;
  Self SetUnscaled() const;                // Ignores the time scale.
  Self SetOwner(Ref<Object> owner) const;  // Ends with `owner`, so callbacks may capture it as `this`.
  Self OnStart(Callback callback) const;   // After the delay, before the start value is read.
  Self OnUpdate(Callback callback) const;  // After each frame's change, the last one included.
  Self OnComplete(Callback callback) const;
  Self OnKill(Callback callback) const;  // At Kill, and after OnComplete at a normal end.

  void Kill() const;      // Stops where it is.
  void Complete() const;  // Jumps to the end, with its callbacks. An endless tween ends after one cycle.

 protected:
  template <class Kind, class Change>
  Self With(Change change) const;

 private:
  friend class Sequence;
  std::weak_ptr<Animation> animation_;
};

class Tween : public Control<Tween> {
 public:
  using Control::Control;

  Tween SetEase(Ease ease) const;
  Tween SetRelative() const;  // The destination is an amount added to the start value.
  Tween SetLoops(int cycles, LoopType type = LoopType::Restart) const;  // Cycles in all, or kEndless.
  void Rewind() const;  // Puts the start value back and begins again from there.
};

// Steps that run one after another, with no time lost between them.
class Sequence : public Control<Sequence> {
 public:
  using Control::Control;

  Sequence Append(const Tween& tween) const;  // Takes over a tween that has just been made.
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Callback callback) const;
};

extern template class Control<Tween>;
extern template class Control<Sequence>;

Sequence NewSequence();
Sequence DelayedCall(float seconds, Callback callback);  // In unscaled time.

enum class Axis { X, Y, Z };

Tween Float(float from, float to, float seconds, Action<float> set);
Tween Move(Ref<Transform> transform, Vector3 to, float seconds);
Tween LocalMove(Ref<Transform> transform, Vector3 to, float seconds);
Tween LocalMove(Ref<Transform> transform, Axis axis, float to, float seconds);
Tween Scale(Ref<Transform> transform, Vector3 to, float seconds);
Tween LocalRotate(Ref<Transform> transform, Vector3 toDegrees, float seconds);  // The shorter way round.

// Moves in `jumps` arcs that rise `height` along the world's up. Linear unless an ease is set.
Tween Jump(Ref<Transform> transform, Vector3 to, float height, int jumps, float seconds);

// Swings up to `degrees` about random axes, `vibrato` times a second and dying away, and ends where it
// began. Each swing opposes the one before, give or take `randomness` degrees. Linear unless an ease is set.
Tween ShakeRotation(Ref<Transform> transform, float seconds, float degrees, int vibrato = 10,
                    float randomness = 90);

// Swells by `amount` and settles back, swinging `vibrato` times a second. `elasticity` (0..1) is how far
// the back swings pass the start.
Tween PunchScale(Ref<Transform> transform, Vector3 amount, float seconds, int vibrato = 10,
                 float elasticity = 1);

void RegisterTween();

}  // namespace platform::tween
