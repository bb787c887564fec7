/*
 * Scrolls by moving the content's anchored position. No scroll position is stored, since Offset
 * reads it back from the two rectangles. Dragging and the wheel set the offset directly, while
 * OnStep runs the glide and the spring back when nothing is dragging. They share velocity_, which
 * OnDrag measures, OnStep wears down, and OnWheel and SetNormalized clear.
 */
#include "platform/ui/scroll_view.h"

#include "platform/core/registry.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas_stack.h"

namespace platform {
namespace {

constexpr float kGlideDecay = 2.5f;    // per second
constexpr float kSpringBack = 14;      // per second
constexpr float kVelocityBlend = 20;   // per second: how fast the measured speed follows the finger
constexpr float kStopSpeed = 5;        // canvas units a second
constexpr float kMostOvershoot = 200;  // canvas units
constexpr float kWheelNotch = 160;     // canvas units
constexpr Vector2 kDownward{1, -1};

float Decay(float rate) { return std::exp(-rate * Time::UnscaledDelta()); }

}  // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
  type.Field("content", &ScrollView::content)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical);
}

Vector2 ScrollView::Offset() const {
  if (!content) return {};
  // LocalPosition is in the view's own space because the content is a direct child. A content
  // corner 30 units above the view's gives -30 * -1 = 30, which is scrolled 30 down.
  const Vector2 corner = Vector2(content->LocalPosition()) + content->GetRect().PointAt({0, 1});
  return Scale(RectTransformOf(*this).GetRect().PointAt({0, 1}) - corner, kDownward);
}

void ScrollView::SetOffset(Vector2 offset) {
  // Nothing is clamped here, which lets a drag go past the ends.
  if (content)
    content->SetAnchoredPosition(content->AnchoredPosition() + Scale(Offset() - offset, kDownward));
}

Vector2 ScrollView::Range() const {
  return content ? Max(content->GetRect().Size() - RectTransformOf(*this).GetRect().Size(), Vector2())
                 : Vector2();
}

float ScrollView::Normalized(int axis) const {
  // With nothing to scroll, this reads as 0 across and 1 upright. A range of 400 and an offset of
  // 100 give 0.25 across and 0.75 upright.
  const float share = Range()[axis] > 0 ? Offset()[axis] / Range()[axis] : 0;
  return axis == 0 ? share : 1 - share;
}

void ScrollView::SetNormalized(int axis, float position) {
  Vector2 offset = Offset();
  offset[axis] = Range()[axis] * (axis == 0 ? position : 1 - position);
  SetOffset(offset);
  velocity_[axis] = 0;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
  SetNormalized(0, position.x);
  SetNormalized(1, position.y);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  offsetAtPress_ = Offset();
  velocity_ = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Affine plane = PlaneOf(RectTransformOf(*this));
  const auto from = plane.Unapply(event.pressPosition);
  const auto to = plane.Unapply(event.position);
  if (!dragging_ || !from || !to) return;
  const Vector2 wanted = offsetAtPress_ + Scale(*from - *to, kDownward);
  const Vector2 before = Offset();
  Vector2 offset = before;
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    const float within = Clamp(wanted[axis], 0.0f, Range()[axis]);
    const float beyond = wanted[axis] - within;
    // Resistance grows with the pull, and the overshoot stays below kMostOvershoot: 100 units
    // beyond an end show as 40, and 400 as 100.
    offset[axis] = within + beyond * kMostOvershoot / (2 * kMostOvershoot + std::abs(beyond));
  }
  SetOffset(offset);
  if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
    // The old speed keeps a weight of exp(-20 * seconds), about 0.72 at 60 frames a second, so one
    // jerky event does not decide the flick.
    velocity_ = Lerp((offset - before) / seconds, velocity_, Decay(kVelocityBlend));
  }
}

void ScrollView::OnWheel(Vector2 notches) {
  Vector2 offset = Offset();
  for (const int axis : {0, 1}) {
    if (Scrolls(axis))
      offset[axis] = Clamp(offset[axis] + notches[axis] * kDownward[axis] * kWheelNotch, 0.0f, Range()[axis]);
  }
  SetOffset(offset);
  velocity_ = {};
}

void ScrollView::OnStep() {
  if (dragging_) return;
  Vector2 offset = Offset();
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    offset[axis] += velocity_[axis] * Time::UnscaledDelta();
    const float within = Clamp(offset[axis], 0.0f, Range()[axis]);
    const float beyond = Clamp(offset[axis] - within, -kMostOvershoot, kMostOvershoot) * Decay(kSpringBack);
    // Decay alone would only creep toward the end, so the last half unit is dropped.
    offset[axis] = std::abs(beyond) < 0.5f ? within : within + beyond;
    // beyond is exactly 0 within the range, where a speed of 600 glides about 240 units (600 /
    // 2.5). Past an end the speed dies about eleven times faster.
    velocity_[axis] *= Decay(beyond == 0 ? kGlideDecay : 2 * kSpringBack);
    if (std::abs(velocity_[axis]) < kStopSpeed) velocity_[axis] = 0;
  }
  SetOffset(offset);
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

}  // namespace platform
