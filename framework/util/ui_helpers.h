// Pointer listeners, fades of canvas groups, and the measures of a sprite.
#pragma once

#include "framework/math/common.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/sprite.h"

namespace Vandrel::C {

using PointerCallback = platform::Action<const platform::PointerEvent&>;

// Listeners of one event type share the trigger's first entry of that type, which stays when it is emptied.
void AddListener(platform::EventTrigger* eventTrigger, platform::PointerEventType type,
                 const PointerCallback& callback);
void RemoveListener(platform::EventTrigger* eventTrigger, platform::PointerEventType type,
                    const PointerCallback& callback);

// `speed` is alpha a second of real time; `delay` is game time. A group already past the end jumps to it.
void FadeOut(platform::CanvasGroup* canvasGroup, float endValue, float speed, float delay = 0);
void FadeIn(platform::CanvasGroup* canvasGroup, float endValue, float speed, float delay = 0);

// Its place in its texture, in fractions.
Rect LocalTextureRect(const platform::Sprite* sprite);
// In world units.
Vector2 ObjectSize(const platform::Sprite* sprite);

}  // namespace Vandrel::C
