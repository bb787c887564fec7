/*
 * Runs a screen through showing and hiding: a hook before, the switch of the object's active
 * state, and a hook after, which waits for the fade when there is one.
 */
#include "game/screens/popup.h"

#include "game/gameplay/config_controller.h"
#include "platform/core/registry.h"
#include "platform/kits/tween/ui_tweens.h"

namespace game {

using namespace platform;

void Popup::Describe(TypeBuilder<Popup>& type) {
  type.Field("useAnimation", &Popup::useAnimation)
      .Field("useShowAnimation", &Popup::useShowAnimation)
      .Field("showAnimationType", &Popup::showAnimationType)
      .Field("useHideAnimation", &Popup::useHideAnimation)
      .Field("hideAnimationType", &Popup::hideAnimationType)
      .Method("Show", &Popup::Show)
      .Method("Hide", &Popup::Hide);
}

// BeforeShow runs ahead of activation, so a hidden screen is filled in before its OnEnable runs.
void Popup::Show() {
  BeforeShow();
  GetObject().SetActive(true);
  if (!useShowAnimation) return AfterShown();
  if (showAnimationType == ShowAnimationType::Fade) FadeTo(1, [this] { AfterShown(); });
}

void Popup::Hide() {
  BeforeHide();
  if (!useHideAnimation) return Deactivate();
  if (hideAnimationType != HideAnimationType::Fade) return;
  FadeTo(0, [this] {
    // The faded group goes back to full alpha, or a later Show without a fade would bring up an
    // invisible screen.
    CanvasGroup()->SetAlpha(1);
    Deactivate();
  });
}

void Popup::FadeTo(float alpha, Action<> then) {
  tween::Fade(CanvasGroup(), alpha, ConfigController::Game->durationPopup)
      .SetOwner(this)
      .OnComplete(std::move(then));
}

void Popup::Deactivate() {
  GetObject().SetActive(false);
  AfterHidden();
}

}  // namespace game
