/*
 * Compares the screen's aspect with the standard one, then gives the canvas scaler a reference
 * resolution and the side to match.
 */
#include "framework/ui/canvas_resizer.h"

#include "platform/core/registry.h"
#include "platform/scene/screen.h"
#include "platform/ui/canvas_scaler.h"

using namespace platform;

namespace Vandrel::UI {

void CanvasResizer::Describe(TypeBuilder<CanvasResizer>& type) {
  type.Field("standardResolution", &CanvasResizer::standardResolution)
      .Field("minimumResolution", &CanvasResizer::minimumResolution)
      .Field("maximumResolution", &CanvasResizer::maximumResolution);
}

void CanvasResizer::Resize() {
  const Vector2 screen = Screen::Size();
  // The reference width that fits the screen at the standard height, and the height that fits at its width.
  const Vector2 fitting(standardResolution.y * screen.x / screen.y,
                        standardResolution.x * screen.y / screen.x);
  const bool taller = screen.y / screen.x > standardResolution.y / standardResolution.x;
  // Serves both as the index of a side and as the scaler's value: 0 is width, 1 is height.
  int matched = taller ? 1 : 0;
  const int other = 1 - matched;

  Vector2 reference = standardResolution;
  // With the default sizes, a 1920x1080 screen fits a height of 1278, and 1288 is above the
  // minimum, so the standard stays. At 1800x1000 the height is 1262.2, so the reference becomes
  // 2764.8x1536 and height is matched. At 2400x1080 the width of 3413.3 passes the maximum, which
  // is then used.
  if (fitting[other] + CALCULATE_RESOLUTION_BUFFER <= minimumResolution[other]) {
    if (fitting[matched] > maximumResolution[matched]) {
      reference = maximumResolution;
    } else {
      reference[matched] = fitting[matched];
      matched = other;
    }
  }
  CanvasScaler& scaler = *GetComponent<CanvasScaler>();
  scaler.referenceResolution = reference;
  scaler.matchWidthOrHeight = matched;
}

// Repeating the call changes nothing. The scaler follows at the next Resize.
void CanvasResizer::ToPortrait() {
  for (Vector2* size : {&standardResolution, &minimumResolution, &maximumResolution}) {
    if (size->x > size->y) std::swap(size->x, size->y);
  }
}

void CanvasResizer::ToLandscape() {
  for (Vector2* size : {&standardResolution, &minimumResolution, &maximumResolution}) {
    if (size->x < size->y) std::swap(size->x, size->y);
  }
}

}  // namespace Vandrel::UI
