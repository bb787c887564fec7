/*
 * Steps the played tweens of each update mode in that mode's beat of the update hub. Add puts a
 * tween in the waiting list of its mode's lane and starts it. The next beat moves it to the alive
 * list, updates it, and lets it go once it needs no more beats. Disposing the manager takes the
 * steps off the hub and closes the lanes, which also ends a walk in progress.
 */
#include "framework/tween/tween_manager.h"

#include <vector>

#include "framework/runtime/runtime.h"
#include "framework/tween/sequence.h"
#include "platform/core/per_world.h"
#include "platform/core/registry.h"
#include "platform/scene/scene_object.h"

namespace Vandrel {

using namespace platform;

namespace {

// A tween that is stopped, completed or nested gets no beat here, and its lane lets go of it.
bool NeedsBeats(const Tween& tween) { return tween.IsPlaying() && !tween.IsCompleted() && !tween.IsNested(); }

}  // namespace

// The tweens of one update mode. The alive list never changes while it is walked.
class TweenManager::Lane {
 public:
  // Waits until the next beat, because a callback may play a tween during the walk, and growing
  // the alive list then would break the loop.
  void Add(const std::shared_ptr<Tween>& tween) { toAdd_.push_back(tween); }
  void Close() { closed_ = true; }
  const auto& Alive() const { return alive_; }

  void UpdateTweens() {
    for (auto& tween : toAdd_) alive_.push_back(std::move(tween));
    toAdd_.clear();
    // The alive list cannot grow during the walk, so this room is enough for every tween in it to
    // be removed.
    toRemove_.reserve(alive_.capacity());

    for (const auto& tween : alive_) {
      // Asked before and after the update: an earlier callback of this beat may have stopped the
      // tween, and its own update may end it.
      if (NeedsBeats(*tween)) tween->OnTweenUpdate();
      if (closed_) return;
      if (!NeedsBeats(*tween)) toRemove_.push_back(tween.get());
    }
    if (!toRemove_.empty()) Drop();
  }

 private:
  // Clearing the alive flag is what lets Add file the tween again later.
  void Drop() {
    // A later callback of the same beat may have played a finished tween again.
    for (Tween* tween : toRemove_) tween->SetIsAlive(NeedsBeats(*tween));
    // Emptied before the erase, which may free the tweens these pointers lead to.
    toRemove_.clear();
    std::erase_if(alive_, [](const auto& tween) { return !tween->IsAlive(); });
  }

  std::vector<std::shared_ptr<Tween>> alive_, toAdd_;
  std::vector<Tween*> toRemove_;
  bool closed_ = false;
};

void TweenManager::Create(Statics& statics) {
  SceneObject& object = SceneObject::Create("TweenManager");
  KeepAcrossScenes(object);
  statics.instance = object.AddComponent<TweenManager>();
  statics.isCreated = true;
}

Ref<TweenManager> TweenManager::Instance() { return Created().instance; }

bool TweenManager::IsDestroyed() {
  // A manager not yet made does not count as destroyed. The lane is tested too, since Dispose
  // empties the lanes while the reference may still be set.
  const Statics& statics = PerWorld<Statics>();
  return statics.isCreated && (!statics.instance || !statics.instance->lanes_[0]);
}

std::shared_ptr<ISequence> TweenManager::Sequence() { return std::make_shared<Vandrel::Sequence>(); }

void TweenManager::Add(const std::shared_ptr<Tween>& tween) {
  if (IsDestroyed()) return;
  if (!tween) throw ArgumentNullError("Tried to play a null Tween on TweenManager Instance");
  if (tween->IsNested()) return;
  // An alive tween is already in a lane; filing it twice would update it twice in a beat.
  if (!tween->IsAlive()) {
    At(Instance()->lanes_, static_cast<int>(tween->GetUpdateMode()))->Add(tween);
    tween->SetIsAlive(true);
  }
  if (!tween->IsPlaying()) tween->Start(false);
}

int TweenManager::GetAliveTweensCounts() const { return Count(&Tween::OnGetTweensCount); }
int TweenManager::GetPlayingTweensCounts() const { return Count(&Tween::OnGetPlayingTweensCount); }

int TweenManager::Count(int (Tween::*measure)() const) const {
  int count = 0;
  for (const auto& lane : lanes_) count += lane ? SumOver(lane->Alive(), measure) : 0;
  return count;
}

void TweenManager::Init() {
  for (int mode = 0; mode < kUpdateModeCount; ++mode) {
    lanes_[mode] = std::make_shared<Lane>();
    // The step shares its lane, so a callback that destroys the manager does not free a list being walked.
    steps_[mode] = {this, [lane = lanes_[mode]] { lane->UpdateTweens(); }};
    Runtime::Add(static_cast<UpdateMode>(mode), steps_[mode]);
  }
}

// Leaves null lanes behind, which Count takes as zero and IsDestroyed as destroyed.
void TweenManager::Dispose() {
  for (int mode = 0; mode < kUpdateModeCount; ++mode) {
    Runtime::Remove(static_cast<UpdateMode>(mode), std::exchange(steps_[mode], nullptr));
    std::exchange(lanes_[mode], nullptr)->Close();
  }
}

void RegisterTweenEngine() {
#define NAMED_EASE(name) {#name, Ease::name},
  RegisterEnum<Ease>({NAMED_EASE(CustomCurve) VANDREL_CURVES(NAMED_EASE)});
  RegisterEnum<ResetMode>();
  RegisterEnum<RotationMode>();
  Register<Interpolator, TweenManager>();
}

}  // namespace Vandrel
