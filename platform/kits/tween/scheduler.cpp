/*
 * Keeps the running animations of each world alive and advances them once a frame in the Tweens
 * phase, on scaled or unscaled time, while nested ones are left to their timeline.
 */
#include <vector>

#include "platform/core/log.h"
#include "platform/core/per_world.h"
#include "platform/core/registry.h"
#include "platform/kits/tween/animation.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/time.h"

namespace platform::tween {
namespace {

struct Running {
  Running() { FrameLoop::AddStep(Phase::Tweens, "Tweens", {this, &Running::Advance}); }

  // What a callback makes lies beyond `count`, and so begins in the next frame.
  void Advance() {
    // Indices, not iterators: a callback may schedule an animation and make the vector reallocate.
    // The animation itself stays where it is.
    for (std::size_t i = 0, count = animations.size(); i < count; ++i) {
      Animation& animation = *animations[i];
      if (animation.nested) continue;
      const float seconds = animation.unscaled ? Time::UnscaledDelta() : Time::Delta();
      if (!Guarded([&] { animation.Advance(seconds); })) animation.Abandon();
    }
    // Removal waits for the end of the loop, so no entry shifts while callbacks run.
    std::erase_if(animations,
                  [](const auto& animation) { return animation->nested || animation->HasEnded(); });
  }

  std::vector<std::shared_ptr<Animation>> animations;
};

}  // namespace

void Schedule(std::shared_ptr<Animation> animation) {
  PerWorld<Running>().animations.push_back(std::move(animation));
}

void RegisterTween() {
#define NAMED_EASE(name) {#name, Ease::name},
  RegisterEnum<Ease>({PLATFORM_EASING_CURVES(NAMED_EASE)});
}

}  // namespace platform::tween
