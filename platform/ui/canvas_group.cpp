/*
 * Adjusts the placement that is handed down a canvas's tree, so that fading, pointer blocking and
 * clipping add up from parent to child.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/registry.h"
#include "platform/ui/placement.h"

namespace platform {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

// Nested groups multiply: 0.5 within 0.5 draws at 0.25. One group that blocks no raycasts is
// enough to switch pointers off.
void CanvasGroup::Affect(Placement& placement) const {
  placement.tint.a *= alpha_;
  placement.takesPointers &= blocksRaycasts;
}

void RectClip::Affect(Placement& placement) const {
  const Rect bounds = placement.toScreen.BoundsOf(placement.rect);
  // No clip yet means no limit; an inner clip can only narrow an outer one.
  placement.clip = placement.clip ? Intersection(*placement.clip, bounds) : bounds;
}

}  // namespace platform
