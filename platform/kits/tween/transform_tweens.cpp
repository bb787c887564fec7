/*
 * Builds the tweens of a Transform. The plain ones hand AnimateProperty a getter and a setter. The
 * others give Animate a source, which runs when the tween starts, captures the resting value and
 * returns a Track that is called with the progress. Tracks work from that captured value and not
 * from the last frame, so offsets never add up. Swings supplies the offsets for the shake and the
 * punch.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/kits/tween/animation.h"
#include "platform/kits/tween/tween.h"
#include "platform/math/random.h"
#include "platform/scene/transform.h"

namespace platform::tween {
namespace {

// Offsets from a resting value, evenly spaced in time, that begin and end at zero and die away in between.
class Swings {
 public:
  // `peak` gives the full-strength offset of each swing in turn.
  template <class Peak>
  Swings(int vibrato, float seconds, Peak peak) {
    // One point fewer than `vibrato` times `seconds`, as the zeros at both ends add one more
    // interval: 10 a second for 0.5 s gives 4 swings in 5 intervals of 0.1 s. At least one swing
    // is kept however short the tween, and the cap bounds the memory.
    const int count = Clamp(SaturatingCast(static_cast<float>(vibrato) * seconds) - 1, 1, kMostSwings);
    offsets_.resize(count + 2);
    // The strength falls in even steps: 4 swings get 1, 0.75, 0.5 and 0.25 of their peak.
    for (int i = 0; i < count; ++i) offsets_[i + 1] = peak(i) * (static_cast<float>(count - i) / count);
  }

  Vector3 At(float progress) const {
    const int last = static_cast<int>(offsets_.size()) - 1;
    const float position = Clamp01(progress) * static_cast<float>(last);
    // At progress 1 the position equals `last`. Holding the index one below keeps `index + 1` in
    // range and gives a fraction of 1, which is the final zero.
    const int index = std::min(SaturatingCast(position), last - 1);
    return Lerp(offsets_[index], offsets_[index + 1],
                easing::InOutSine(position - static_cast<float>(index)));
  }

 private:
  static constexpr int kMostSwings = 10'000;
  std::vector<Vector3> offsets_;
};

}  // namespace

Tween Move(Ref<Transform> transform, Vector3 to, float seconds) {
  return AnimateProperty(transform, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween LocalMove(Ref<Transform> transform, Vector3 to, float seconds) {
  return AnimateProperty(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween LocalMove(Ref<Transform> transform, Axis axis, float to, float seconds) {
  const int index = static_cast<int>(axis);
  const auto get = [index](const Transform& target) { return target.LocalPosition()[index]; };
  const auto set = [index](Transform& target, float value) {
    // The other two axes are read afresh at each step, so tweens of different axes can run side by
    // side.
    Vector3 position = target.LocalPosition();
    position[index] = value;
    target.SetLocalPosition(position);
  };
  return AnimateProperty(transform, get, set, to, seconds);
}

Tween Scale(Ref<Transform> transform, Vector3 to, float seconds) {
  return AnimateProperty(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween LocalRotate(Ref<Transform> transform, Vector3 toDegrees, float seconds) {
  return Animate(transform, seconds, [=](bool relative) -> Track {
    const Quaternion from = transform->LocalRotation();
    // A relative turn is applied after `from` in its own local frame; an absolute one starts from
    // no rotation.
    const Quaternion to = (relative ? from : Quaternion::Identity()) * Quaternion::Euler(toDegrees);
    // Unclamped, so that eases such as OutBack can swing past the destination.
    return [=](float progress) { transform->SetLocalRotation(SlerpUnclamped(from, to, progress)); };
  });
}

Tween Jump(Ref<Transform> transform, Vector3 to, float height, int jumps, float seconds) {
  const auto source = [=](bool relative) -> Track {
    const Track ground = Between(transform->Position(), to, relative,
                                 [=](Vector3 position) { transform->SetPosition(position); });
    return [=](float progress) {
      // The ground position must be set first: the arc is added to what is read back, and would
      // otherwise pile up from frame to frame.
      ground(progress);
      const float arc = Repeat(progress * static_cast<float>(std::max(jumps, 1)), 1);
      // The parabola is 0 at both ends of an arc and 1 in its middle. With 2 jumps, progress 0.25
      // gives arc 0.5 and the full height. At progress 1 the arc wraps to 0, so the jump lands on
      // the ground.
      transform->SetPosition(transform->Position() + Vector3::Up() * (height * 4 * arc * (1 - arc)));
    };
  };
  return Animate(transform, seconds, source).SetEase(Ease::Linear);
}

Tween ShakeRotation(Ref<Transform> transform, float seconds, float degrees, int vibrato, float randomness) {
  const auto source = [=](bool) -> Track {
    Vector3 axis = Random::OnUnitSphere();
    const Swings swings(vibrato, seconds, [&](int) {
      const float stray = Random::Range(-randomness, randomness);
      // Turns the last axis round, then tilts it by the stray angle. With `randomness` 0 the
      // swings go back and forth along one line.
      axis = Quaternion::AngleAxis(stray, Random::OnUnitSphere()) * -axis;
      return axis * degrees;
    });
    return [=, rest = transform->LocalRotation()](float progress) {
      transform->SetLocalRotation(rest * Quaternion::Euler(swings.At(progress)));
    };
  };
  return Animate(transform, seconds, source).SetEase(Ease::Linear);
}

Tween PunchScale(Ref<Transform> transform, Vector3 amount, float seconds, int vibrato, float elasticity) {
  return Animate(transform, seconds, [=](bool) -> Track {
    // Even swings go out by `amount`, odd ones back by the elastic share. An amount of 0.2 with
    // elasticity 0.5 and 4 swings gives 0.2, -0.075, 0.1 and -0.025.
    const Swings swings(vibrato, seconds,
                        [&](int i) { return i % 2 ? amount * -Clamp01(elasticity) : amount; });
    return [=, rest = transform->LocalScale()](float progress) {
      transform->SetLocalScale(rest + swings.At(progress));
    };
  });
}

}  // namespace platform::tween
