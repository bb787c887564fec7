// A window on a larger child, moved by dragging and by the wheel. It glides on after a flick, and springs
// back from beyond its ends.
#pragma once

#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class ScrollView : public Component, public IDragHandler {
 public:
  static void Describe(TypeBuilder<ScrollView>& type);

  // Canvas units from the content's upper left corner to the view's, rightward and downward.
  Vector2 Offset() const;
  void SetOffset(Vector2 offset);
  // How far it can be scrolled; 0 where the content fits.
  Vector2 Range() const;

  // 0 shows the content's left or lower end, and 1 its right or upper end. Setting it stops a glide.
  Vector2 NormalizedPosition() const { return {Normalized(0), Normalized(1)}; }
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return Normalized(0); }
  void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
  float VerticalNormalizedPosition() const { return Normalized(1); }
  void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
  void OnWheel(Vector2 notches) override;

  Ref<RectTransform> content;  // a direct child
  bool horizontal = false;
  bool vertical = true;

 protected:
  void OnStep() override;
  void OnDisable() override;

 private:
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  float Normalized(int axis) const;
  void SetNormalized(int axis, float position);

  bool dragging_ = false;
  Vector2 offsetAtPress_;
  Vector2 velocity_;  // of the offset, a second
};

}  // namespace platform
