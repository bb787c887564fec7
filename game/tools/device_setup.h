// Components that set the device up for a scene.
#pragma once

#include "platform/scene/component.h"

namespace Quenbrask::Tools {

// Chooses the quality settings by the device's memory.
class AutoQualitySetting : public platform::Component {
 protected:
  void OnStart() override;

 private:
  static void AdjustSettings();
  static void TexturesQuality();
};

// Keeps the screen awake, and its object across scene loads.
class NeverSleep : public platform::Component {
 protected:
  void OnCreate() override;
};

}  // namespace Quenbrask::Tools
