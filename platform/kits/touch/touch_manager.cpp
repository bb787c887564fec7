/*
 * Follows each accepted contact from landing to lifting, raises the scene-wide events and drives
 * the object it picked. In the input phase ReadFingers first takes in new contacts and then
 * updates all tracked ones, so a landing finger gets its down and its first update in the same
 * frame. Ended fingers are only marked there; the late step, or disabling the manager, deselects
 * what they held and raises the up event. Listeners may change the tracked list at nearly any
 * point, which shapes the loops and copies below.
 */
#include "platform/kits/touch/touch_manager.h"

#include <algorithm>

#include "platform/kits/touch/dragging.h"
#include "platform/render/camera.h"
#include "platform/scene/enabled_list.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_stack.h"

namespace platform::touch {
namespace {

struct State {
  Event<const TouchFinger&> down, update, up;
};

}  // namespace

Vector3 TouchFinger::WorldPosition(float depth) const {
  return Deref(Camera::Main()).ScreenToWorldPoint(Vector3(screenPosition, depth));
}

Event<const TouchFinger&>& OnFingerDown() { return PerWorld<State>().down; }
Event<const TouchFinger&>& OnFingerUpdate() { return PerWorld<State>().update; }
Event<const TouchFinger&>& OnFingerUp() { return PerWorld<State>().up; }

void TouchManager::Describe(TypeBuilder<TouchManager>& type) {
  type.Field("useTouch", &TouchManager::useTouch)
      .Field("useMouse", &TouchManager::useMouse)
      .Field("useSimulatedFingers", &TouchManager::useSimulatedFingers);
}

void TouchManager::ReadFingers() {
  const auto fingers = Input::Fingers();
  for (const Finger* source : fingers) {
    // Only the frame of landing counts, so a contact that began while its source was switched off
    // is never taken up later.
    if (!source->began || source->canceled || !Accepts(source->contact)) continue;
    const TouchFinger finger{source->index, source->position};
    Guarded([&] { OnFingerDown()(finger); });
    const Ref<SelectableByFinger> picked =
        IsOverUi(source->position) ? nullptr : SelectableByFinger::At(source->position);
    // Tracked before Select runs, so that if a listener there disables the manager, the finger is
    // still released and its object deselected.
    tracked_.push_back({source->contact, finger, picked});
    if (picked) Guarded([&] { picked->Select(finger); });
  }
  // Goes by index and reads the size anew each time, since a listener that disables the manager
  // empties the list meanwhile.
  for (std::size_t i = 0; i < tracked_.size(); ++i) {
    const auto source = std::ranges::find(fingers, tracked_[i].contact, &Finger::contact);
    Follow(tracked_[i], source == fingers.end() ? nullptr : *source);
  }
  if (const auto hover = Input::Hover(); hover && useSimulatedFingers && fingers.empty()) {
    OnFingerUpdate()({TouchFinger::kHoverIndex, *hover});
  }
}

// A lifting finger still gets an update and a last drag at its final position. A lost one gets
// neither and keeps its last known position for the up event.
void TouchManager::Follow(Tracked& tracked, const Finger* source) {
  const bool lost = !source || source->canceled || !Accepts(tracked.contact);
  tracked.ended = lost || source->ended;
  if (lost) return;
  tracked.finger.screenPosition = source->position;
  // A copy, because a listener that disables the manager erases the entry that `tracked` refers
  // to.
  const Tracked now = tracked;
  Guarded([&] { OnFingerUpdate()(now.finger); });
  if (now.held && now.held->IsSelected()) now.held->Drag(now.finger, now.ended);
}

// After the per-frame hooks, so that they have seen a dragged object where its finger lifted.
void TouchManager::OnLateStep() { ReleaseEnded(); }

void TouchManager::OnEnable() { EnabledList<TouchManager>::Add(this); }

void TouchManager::OnDisable() {
  EnabledList<TouchManager>::Remove(this);
  for (Tracked& tracked : tracked_) tracked.ended = true;
  ReleaseEnded();
}

// Each entry is copied and erased before its callbacks run, so a nested call can't release it
// twice. The search then starts over, as the callbacks may have changed the list. Deselecting
// comes first, so listeners to the up event find the object let go.
void TouchManager::ReleaseEnded() {
  for (;;) {
    const auto next = std::ranges::find(tracked_, true, &Tracked::ended);
    if (next == tracked_.end()) return;
    const Tracked ended = *next;
    tracked_.erase(next);
    if (ended.held) Guarded([&] { ended.held->Deselect(); });
    Guarded([&] { OnFingerUp()(ended.finger); });
  }
}

void RegisterTouch() {
  Register<TouchManager, SelectableByFinger, DragPlane, DragTranslateAlong, ConstrainToCollider>();
  AddStartupHook(Startup::Engine, [] {
    FrameLoop::AddStep(Phase::Input, "Touch", [] {
      for (std::size_t i = 0; i < EnabledList<TouchManager>::All().size(); ++i)
        EnabledList<TouchManager>::All()[i]->ReadFingers();
    });
  });
}

}  // namespace platform::touch
