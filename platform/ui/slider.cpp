/*
 * Turns a press or drag into a value, and the value into anchors. A pointer position goes through
 * OnDrag to SetValue, which clamps it, moves the parts through ShowValue and then raises the
 * event. OnEnable calls ShowValue as well, because value_ is also a described field and can be set
 * without SetValue.
 */
#include "platform/ui/slider.h"

#include "platform/core/registry.h"
#include "platform/ui/canvas_stack.h"

namespace platform {

void Slider::Describe(TypeBuilder<Slider>& type) {
  type.Base<Selectable>()
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("value", &Slider::value_)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float value) {
  value = Clamp(value, minValue, maxValue);
  if (std::isnan(value) || std::exchange(value_, value) == value) return;
  ShowValue();
  onValueChanged(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  // The handle's anchors are shares of its parent, so the pointer is measured there. On a track
  // from -100 to 100, x = 50 gives 0.75, or 7.5 in a range of 0 to 10.
  const RectTransform& track = handleRect ? RectTransformOf(Deref(handleRect->Parent())) : GetRectTransform();
  if (const auto local = PlaneOf(track).Unapply(event.position)) {
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.GetRect().x, track.GetRect().XMax(), local->x)));
  }
}

void Slider::ShowValue() {
  const float share = InverseLerp(minValue, maxValue, value_);
  const auto span = [share](RectTransform* part, float from) {
    if (!part) return;
    part->SetAnchorMin({from, part->AnchorMin().y});
    part->SetAnchorMax({share, part->AnchorMax().y});
  };
  span(fillRect, 0);
  // Equal anchors let the handle slide without stretching.
  span(handleRect, share);
}

}  // namespace platform
