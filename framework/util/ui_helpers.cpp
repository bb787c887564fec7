/*
 * Manages pointer listeners on an event trigger, runs alpha fades as scheduled coroutines, and
 * measures sprites. Both fades share one coroutine that moves the alpha once a frame and differ
 * only in the sign they give it; they return at once, while the fade goes on by itself.
 */
#include "framework/util/ui_helpers.h"

#include <algorithm>

#include "framework/util/rects.h"
#include "platform/kits/timing/scheduler.h"
#include "platform/scene/time.h"

namespace Vandrel::C {

using namespace platform;

namespace {

// Returns a pointer into the trigger's own list, so it must not be kept across a change to that
// list.
EventTrigger::Entry* FindEntry(EventTrigger* trigger, PointerEventType type) {
  const auto found = std::ranges::find(Deref(trigger).entries, type, &EventTrigger::Entry::type);
  return found == trigger->entries.end() ? nullptr : &*found;
}

// `direction` is 1 to fade in and -1 to fade out.
Task<> Fade(Ref<CanvasGroup> group, float endValue, float speed, float direction) {
  endValue = Clamp01(endValue);  // Alpha can go no further, so the fade would never end.
  // The sign lets one test serve both ways. Fading out from 1 to 0 gives (0 - 1) * -1 = 1 and goes
  // on; once the alpha is at or past the end, the product is no longer positive.
  while ((endValue - group->Alpha()) * direction > 0) {
    group->SetAlpha(group->Alpha() + Time::UnscaledDelta() * speed * direction);
    co_await NextFrame();
  }
  // The last step may overshoot, so the exact end is set here.
  group->SetAlpha(endValue);
}

}  // namespace

void AddListener(EventTrigger* eventTrigger, PointerEventType type, const PointerCallback& callback) {
  if (!FindEntry(eventTrigger, type)) eventTrigger->entries.push_back({type});
  // Looked up again, since adding an entry may have moved the others.
  FindEntry(eventTrigger, type)->callback += callback;
}

void RemoveListener(EventTrigger* eventTrigger, PointerEventType type, const PointerCallback& callback) {
  if (EventTrigger::Entry* entry = FindEntry(eventTrigger, type)) entry->callback -= callback;
}

void FadeOut(CanvasGroup* canvasGroup, float endValue, float speed, float delay) {
  // Fade takes its parameters by value, so the coroutine keeps its own copies after this function
  // has returned.
  Scheduler::Run(Fade(canvasGroup, endValue, speed, -1), {.delay = delay});
}

void FadeIn(CanvasGroup* canvasGroup, float endValue, float speed, float delay) {
  Scheduler::Run(Fade(canvasGroup, endValue, speed, 1), {.delay = delay});
}

Rect LocalTextureRect(const Sprite* sprite) {
  const Vector2 texture = Deref(sprite).NativeSize();
  return Normalized(sprite->TextureRect(), texture.x, texture.y);
}

Vector2 ObjectSize(const Sprite* sprite) {
  return Deref(sprite).TextureRect().Size() / Sprite::kPixelsPerUnit;
}

}  // namespace Vandrel::C
