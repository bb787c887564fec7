// The base of every screen: showing and hiding, with hooks and an optional fade.
#pragma once

#include "platform/core/delegate.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace game {

enum class ShowAnimationType { Fade };
enum class HideAnimationType { Fade };

class Popup : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<Popup>& type);

  virtual void Show();
  // A popup that is fading out still counts as shown.
  virtual void Hide();

  platform::Ref<platform::CanvasGroup> CanvasGroup() const { return GetComponent<platform::CanvasGroup>(); }
  platform::Ref<platform::Canvas> Canvas() const { return GetComponent<platform::Canvas>(); }

  bool useAnimation = false;  // Read by nothing: the two below decide.
  // A fade lasts the game settings' durationPopup seconds.
  bool useShowAnimation = false;
  ShowAnimationType showAnimationType = ShowAnimationType::Fade;
  bool useHideAnimation = false;
  HideAnimationType hideAnimationType = HideAnimationType::Fade;

 protected:
  virtual void AfterInstantiate() {}  // Nothing calls it.
  virtual void BeforeShow() {}
  virtual void AfterShown() {}
  virtual void BeforeHide() {}
  virtual void AfterHidden() {}

 private:
  void FadeTo(float alpha, platform::Action<> then);
  void Deactivate();
};

// A popup fades in from whatever alpha it has. Beside one, this makes every showing start from nothing.
class StartTransparent : public platform::Component {
 protected:
  void OnEnable() override { GetComponent<platform::CanvasGroup>()->SetAlpha(0); }
};

}  // namespace game
