// Chooses a canvas scaler's reference resolution, and which side it matches, for the screen's aspect.
#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace Vandrel::UI {

class CanvasResizer : public platform::Component {
 public:
  static constexpr float CALCULATE_RESOLUTION_BUFFER = 10;  // reference pixels
  static constexpr platform::Vector2 DefaultStandardResolution{2272, 1536};
  static constexpr platform::Vector2 DefaultMinimumResolution{2048, 1278};
  static constexpr platform::Vector2 DefaultMaximumResolution{2768, 1536};

  static void Describe(platform::TypeBuilder<CanvasResizer>& type);

  // The scaler heeds the choice in its mode MatchWidthOrHeight.
  void Resize();
  // Turn the three resolutions upright, or on their side.
  void ToPortrait();
  void ToLandscape();

  platform::Vector2 standardResolution = DefaultStandardResolution;
  platform::Vector2 minimumResolution = DefaultMinimumResolution;
  platform::Vector2 maximumResolution = DefaultMaximumResolution;

 protected:
  void OnStart() override { Resize(); }
};

}  // namespace Vandrel::UI
