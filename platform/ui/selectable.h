// The base of the controls. A control dips while it is pressed and fades while it is not interactable. Both
// are only drawn: its transform and colours stay free for whoever else animates them.
#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

namespace platform {

enum class Transition { None, Dip };

class Selectable : public CanvasElement, public IPointerHandler {
 public:
  static void Describe(TypeBuilder<Selectable>& type);

  // Its own setting.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Active, enabled and interactable, and so are the canvas groups around it.
  bool IsInteractable() const;
  bool IsPressed() const { return held_ && inside_; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { held_ = false; }
  void OnPointerEnter(const PointerEvent&) override { inside_ = true; }
  void OnPointerExit(const PointerEvent&) override { inside_ = false; }

  void Affect(Placement& placement) const override;

  Ref<Graphic> targetGraphic;  // its own graphic when left empty
  Transition transition = Transition::Dip;
  float pressedScale = 0.94f;

 protected:
  void OnCreate() override;
  void OnStep() override;
  void OnDisable() override;

 private:
  bool interactable_ = true;
  bool held_ = false;
  bool inside_ = false;
  float dip_ = 0;  // 1 when fully pressed; it swings a little below 0 on the way back
  float dipSpeed_ = 0;
  float fade_ = -1;  // 1 when fully faded; negative until the first step, which must not be seen to fade
};

}  // namespace platform
