/*
 * Animates an image's fill and a group's alpha through their getters and setters, so a setter's
 * own limits hold at each step.
 */
#include "platform/kits/tween/ui_tweens.h"

#include "platform/kits/tween/animation.h"

namespace platform::tween {

Tween Fill(Ref<Image> image, float to, float seconds) {
  return AnimateProperty(image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

Tween Fade(Ref<CanvasGroup> group, float toAlpha, float seconds) {
  return AnimateProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, toAlpha, seconds);
}

}  // namespace platform::tween
