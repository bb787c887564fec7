/*
 * Keeps the press and fade state of a control and applies it at drawing time. Pointer events set
 * held_ and inside_, OnStep turns them into a springing dip and a linear fade, and Affect turns
 * those into a scale and a tint. OnDisable resets the state, so a control shown again starts at
 * rest.
 */
#include "platform/ui/selectable.h"

#include <algorithm>

#include "platform/core/registry.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/placement.h"

namespace platform {
namespace {

constexpr float kFirstDip = 0.7f;  // taken at once, so that even a one-frame tap is seen
constexpr float kStiffness = 900;  // per second squared
constexpr float kDamping = 26;     // per second: under critical, for one small bounce
constexpr float kSpringStep = 1 / 240.0f;
constexpr float kAtRest = 0.005f;
constexpr float kPressedShade = 0.08f;
constexpr float kUnavailableAlpha = 0.45f;
constexpr float kFadeSeconds = 0.12f;

}  // namespace

void Selectable::Describe(TypeBuilder<Selectable>& type) {
  type.Field("interactable", &Selectable::interactable_)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("transition", &Selectable::transition)
      .Field("pressedScale", &Selectable::pressedScale);
}

bool Selectable::IsInteractable() const {
  if (!interactable_ || !IsActiveAndEnabled()) return false;
  // The walk starts at the control's own object, and one enabled group that is not interactable is
  // enough to block it.
  for (const Transform* at = &GetTransform(); at; at = at->Parent()) {
    const CanvasGroup* group = at->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

void Selectable::OnPointerDown(const PointerEvent&) {
  held_ = inside_ = IsInteractable();
  if (held_) dip_ = std::max(dip_, kFirstDip);
}

void Selectable::OnCreate() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnStep() {
  const float seconds = Time::UnscaledDelta();
  const float faded = IsInteractable() ? 0 : 1;
  fade_ = fade_ < 0 ? faded : MoveTowards(fade_, faded, seconds / kFadeSeconds);

  const float target = IsPressed() ? 1 : 0;
  // Short fixed steps keep the stiff spring stable at low frame rates; a frame of 1/60 s takes
  // about four. At most one second is made up after a stall.
  for (float left = std::min(seconds, 1.0f); left > 0 && dip_ != target; left -= kSpringStep) {
    const float step = std::min(left, kSpringStep);
    dipSpeed_ += (kStiffness * (target - dip_) - kDamping * dipSpeed_) * step;
    dip_ += dipSpeed_ * step;
    // The speed is tested too, or the spring would stop as it swings through its target.
    if (std::abs(target - dip_) < kAtRest && std::abs(dipSpeed_) < kAtRest * kDamping) {
      dip_ = target;
      dipSpeed_ = 0;
    }
  }
}

void Selectable::OnDisable() {
  held_ = inside_ = false;
  dip_ = dipSpeed_ = 0;
  fade_ = -1;
}

void Selectable::Affect(Placement& placement) const {
  if (transition == Transition::None || !placement.forDrawing) return;
  const float shade = 1 - kPressedShade * Clamp01(dip_);
  placement.tint *=
      Color(shade, shade, shade, Lerp(1, kUnavailableAlpha, fade_ < 0 ? !IsInteractable() : fade_));
  if (dip_ == 0) return;
  Affine& plane = placement.toScreen;
  const float scale = LerpUnclamped(1, pressedScale, dip_);
  // The origin moves so that the centre stays put: with a scale of 0.94 and a centre at x = 100 it
  // shifts by 6, and 6 + 94 = 100.
  plane = {plane.xAxis * scale, plane.yAxis * scale, plane.Apply(placement.rect.Center() * (1 - scale))};
}

}  // namespace platform
