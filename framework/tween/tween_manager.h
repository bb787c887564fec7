// Advances every played tween in the update hub's beat of its update mode.
#pragma once

#include <memory>

#include "framework/tween/itween.h"
#include "platform/core/per_world.h"
#include "platform/scene/component.h"

namespace Vandrel {

class Tween;

// Lives on an object of its own that is made on first use and kept across scenes. Once that is destroyed it
// is not made again, and Play does nothing.
class TweenManager final : public platform::Component {
 public:
  static platform::Ref<TweenManager> Instance();
  static bool IsDestroyed();

  // Multiplies the frame time of every tween.
  static float TimeScale() { return Created().timeScale; }
  static void SetTimeScale(float timeScale) { Created().timeScale = timeScale; }

  static std::shared_ptr<ISequence> Sequence();  // Empty and unplayed.
  static void Add(const std::shared_ptr<Tween>& tween);

  // Steps of containers count too; a tween counts from its first beat on.
  int GetAliveTweensCounts() const;
  int GetPlayingTweensCounts() const;

 private:
  class Lane;

  struct Statics {
    platform::Ref<TweenManager> instance;
    bool isCreated = false;
    float timeScale = 1;
  };

  // The statics of the world, with the manager made.
  static Statics& Created() {
    Statics& statics = platform::PerWorld<Statics>();
    if (!statics.isCreated) [[unlikely]]
      Create(statics);
    return statics;
  }
  static void Create(Statics& statics);

  void OnCreate() override { Init(); }
  void OnDestroy() override { Dispose(); }
  void Init();
  void Dispose();
  int Count(int (Tween::*measure)() const) const;

  std::shared_ptr<Lane> lanes_[kUpdateModeCount];
  platform::Action<> steps_[kUpdateModeCount];
};

void RegisterTweenEngine();

}  // namespace Vandrel
