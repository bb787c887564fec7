/*
 * Plays a named sound, and a light haptic when wanted, at every click of the button on the same
 * object, listening only while the component is enabled.
 */
#include "game/screens/play_sfx_on_click.h"

#include "game/screens/sound_controller.h"
#include "game/screens/vibration_controller.h"
#include "platform/core/registry.h"
#include "platform/ui/button.h"

namespace game {

using namespace platform;

void PlaySfxOnClick::Describe(TypeBuilder<PlaySfxOnClick>& type) {
  type.Field("soundType", &PlaySfxOnClick::soundType).Field("useHaptic", &PlaySfxOnClick::useHaptic);
}

// OnEnable and OnDisable rely on this lookup; with no button they subscribe to nothing.
void PlaySfxOnClick::OnCreate() { _btn = GetComponent<Button>(); }

void PlaySfxOnClick::OnEnable() {
  if (_btn) _btn->onClick += {this, &PlaySfxOnClick::OnButtonClicked};
}

void PlaySfxOnClick::OnDisable() {
  if (_btn) _btn->onClick -= {this, &PlaySfxOnClick::OnButtonClicked};
}

void PlaySfxOnClick::OnButtonClicked() {
  SoundController::Instance()->PlayFX(soundType);
  if (useHaptic) VibrationController::Instance()->HapticLight();
}

}  // namespace game
