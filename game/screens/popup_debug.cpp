/*
 * Applies a typed level and coin total, and switches testing mode through the saved flag in Data.
 * GoDebug reads the same flag at its start and at each DebugChanged event to set its object active
 * or not.
 */
#include "game/screens/popup_debug.h"

#include "game/gameplay/data.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/observer.h"
#include "platform/core/parse.h"
#include "platform/core/registry.h"

namespace game {

using namespace platform;

void PopupDebug::Describe(TypeBuilder<PopupDebug>& type) {
  type.Base<Popup>()
      .Field("setLevel", &PopupDebug::setLevel)
      .Field("setCoin", &PopupDebug::setCoin)
      .Field("toggleTesting", &PopupDebug::toggleTesting)
      .Method("OnClickAccept", &PopupDebug::OnClickAccept)
      .Method("ChangeTestingState", &PopupDebug::ChangeTestingState)
      .Method("OnClickFPSBtn", &PopupDebug::OnClickFPSBtn);
}

void PopupDebug::OnEnable() { toggleTesting->SetIsOn(Data::IsTesting()); }

void PopupDebug::OnClickAccept() {
  // An empty field leaves its value alone. The level is saved and started before the coin text is
  // parsed, so it stands even if that text throws.
  if (!setLevel->GetText().empty()) {
    Data::SetCurrentLevel(ParseInt(setLevel->GetText()));
    GameManager::Instance()->PlayCurrentLevel();
  }
  if (!setCoin->GetText().empty()) Data::SetCurrencyTotal(ParseInt(setCoin->GetText()));
  setCoin->SetText("");
  setLevel->SetText("");
  GetObject().SetActive(false);
}

void PopupDebug::ChangeTestingState() { Data::SetIsTesting(toggleTesting->IsOn()); }

void PopupDebug::OnClickFPSBtn() { GameManager::Instance()->ChangeFpsState(); }

void GoDebug::OnDebugChanged() { GetObject().SetActive(Data::IsTesting()); }

// Subscribed until destruction, not just while enabled: OnDebugChanged can deactivate this very
// object, which must still hear the event that brings it back.
void GoDebug::OnStart() {
  OnDebugChanged();
  Observer::DebugChanged += {this, &GoDebug::OnDebugChanged};
}

void GoDebug::OnDestroy() { Observer::DebugChanged -= {this, &GoDebug::OnDebugChanged}; }

}  // namespace game
