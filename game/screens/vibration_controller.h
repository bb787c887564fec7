// Plays haptic impacts, and keeps the haptics kit in step with the saved vibration switch.
#pragma once

#include "game/gameplay/singleton.h"

namespace game {

class VibrationController : public SingletonDontDestroy<VibrationController> {
 public:
  static void Describe(platform::TypeBuilder<VibrationController>& type);

  void Setup();
  void HapticLight();
  void HapticMedium();
  void HapticHeavy();

 protected:
  void OnStart() override;
};

}  // namespace game
