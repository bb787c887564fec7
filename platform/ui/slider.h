// A number in a range, shown from left to right. Not interactable, it is a progress bar.
#pragma once

#include "platform/core/delegate.h"
#include "platform/ui/selectable.h"

namespace platform {

class Slider : public Selectable, public IDragHandler {
 public:
  static void Describe(TypeBuilder<Slider>& type);

  Slider() { transition = Transition::None; }

  float GetValue() const { return value_; }
  // Kept within the range. Raises onValueChanged when it is a change.
  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  float minValue = 0;
  float maxValue = 1;
  // Their horizontal anchors follow the value. Either may be empty.
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Event<float> onValueChanged;

 protected:
  void OnEnable() override { ShowValue(); }

 private:
  void ShowValue();

  float value_ = 0;
};

}  // namespace platform
