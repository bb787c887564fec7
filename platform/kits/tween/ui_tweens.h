// Tweens of UI components.
#pragma once

#include "platform/kits/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace platform::tween {

// The image keeps its fill within 0..1, so a destination beyond that is reached early.
Tween Fill(Ref<Image> image, float to, float seconds);
Tween Fade(Ref<CanvasGroup> group, float toAlpha, float seconds);

}  // namespace platform::tween
