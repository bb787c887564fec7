// Beside a root canvas: makes its units those of a reference screen, whatever the real one is.
#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace platform {

enum class ScreenMatchMode {
  MatchWidthOrHeight,
  Expand,  // the canvas is never smaller than the reference
  Shrink,  // nor larger
};

class CanvasScaler : public Component {
 public:
  static void Describe(TypeBuilder<CanvasScaler>& type);

  // Pixels to a canvas unit; 1 when either size is empty.
  float ScaleFor(Vector2 screen) const;

  Vector2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  float matchWidthOrHeight = 0;  // 0 matches the width and 1 the height
};

}  // namespace platform
