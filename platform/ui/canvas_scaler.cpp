/*
 * Finds the pixels to a canvas unit by comparing the screen with the reference resolution, along
 * each axis, and choosing or blending the two ratios.
 */
#include "platform/ui/canvas_scaler.h"

#include <algorithm>

#include "platform/core/registry.h"

namespace platform {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
  type.Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
  if (!(std::min({screen.x, screen.y, referenceResolution.x, referenceResolution.y}) > 0)) return 1;
  const float byWidth = screen.x / referenceResolution.x;
  const float byHeight = screen.y / referenceResolution.y;
  // A 1080 by 2400 screen against 1080 by 1920 gives ratios of 1 and 1.25. Expand takes 1, for a
  // canvas of 1080 by 2400 units; Shrink takes 1.25, for one of 864 by 1920.
  if (screenMatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
  if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(byWidth, byHeight);
  // A geometric mean, so that twice the width and half the height cancel out at 0.5.
  const float match = Clamp01(matchWidthOrHeight);
  return std::pow(byWidth, 1 - match) * std::pow(byHeight, match);
}

}  // namespace platform
