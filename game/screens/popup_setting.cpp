/*
 * Handles the buttons of both settings screens: each has a way home through GameManager::Init, and
 * the one opened from home also opens the privacy page.
 */
#include "game/screens/popup_setting.h"

#include "game/gameplay/game_manager.h"
#include "game/services/ads_manager.h"
#include "platform/core/registry.h"
#include "platform/scene/application.h"
#include "platform/sdk/service_settings.h"

namespace game {

using namespace platform;

void PopupSetting::Describe(TypeBuilder<PopupSetting>& type) {
  type.Base<Popup>()
      .Method("ButtonHome", &PopupSetting::ButtonHome)
      .Method("ButtonPrivacy", &PopupSetting::ButtonPrivacy);
}

// The link is copied once, at construction, so a later change to the service settings does not
// reach an existing screen.
PopupSetting::PopupSetting() : privacyUrl(sdk::Services().privacyLink) {}

void PopupSetting::ButtonHome() { GameManager::Instance()->Init(); }

void PopupSetting::ButtonPrivacy() { Application::OpenUrl(privacyUrl); }

void PopupSettingIngame::Describe(TypeBuilder<PopupSettingIngame>& type) {
  type.Base<Popup>().Method("ButtonHome", &PopupSettingIngame::ButtonHome);
}

void PopupSettingIngame::ButtonHome() {
  // Requested before Init; PopupSetting's home button asks for no ad.
  tovk::AdsManager::Instance()->ShowInterstitial(AdsPlacement::int_settings_home);
  GameManager::Instance()->Init();
}

}  // namespace game
