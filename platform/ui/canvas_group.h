// Components that act on everything beneath them: fading, switching controls off, clipping.
#pragma once

#include "platform/ui/canvas_element.h"

namespace platform {

class CanvasGroup : public CanvasElement {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& type);

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

  void Affect(Placement& placement) const override;

  bool interactable = true;
  bool blocksRaycasts = true;

 private:
  float alpha_ = 1;
};

// What lies outside its rectangle is neither drawn nor hit. A turned one clips to its bounds on the screen.
class RectClip : public CanvasElement {
 public:
  void Affect(Placement& placement) const override;
};

}  // namespace platform
