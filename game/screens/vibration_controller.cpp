/*
 * Passes light, medium and heavy impacts to the haptics kit, and switches the whole kit on or off
 * from the saved setting. The play functions make no check of their own, so Setup has to run after
 * each change of the setting.
 */
#include "game/screens/vibration_controller.h"

#include "game/gameplay/data.h"
#include "game/gameplay/observer.h"
#include "platform/core/registry.h"
#include "platform/kits/haptics/haptics.h"

namespace game {

using namespace platform;

void VibrationController::Describe(TypeBuilder<VibrationController>& type) {
  type.Base<SingletonDontDestroy>();
}

void VibrationController::OnStart() {
  // Applies the saved value at start; the event covers only later changes.
  Setup();
  Observer::VibrationChanged += {this, &VibrationController::Setup};
}

void VibrationController::Setup() { haptics::SetEnabled(Data::VibrateState()); }

void VibrationController::HapticLight() { haptics::Play(haptics::Impact::Light); }
void VibrationController::HapticMedium() { haptics::Play(haptics::Impact::Medium); }
void VibrationController::HapticHeavy() { haptics::Play(haptics::Impact::Heavy); }

}  // namespace game
