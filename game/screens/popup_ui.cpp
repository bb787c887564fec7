/*
 * Brings the currency bar popup up before a screen built on PopupWithCurrencyBar appears and takes
 * it down before that screen goes, and adds coins to the total. A subclass that overrides
 * BeforeShow or BeforeHide must call the base version, or the bar gets out of step.
 */
#include "game/screens/popup_ui.h"

#include "game/gameplay/data.h"
#include "game/screens/popup_controller.h"
#include "platform/core/numeric.h"
#include "platform/core/registry.h"

namespace game {

using namespace platform;

void PopupUI::Describe(TypeBuilder<PopupUI>& type) {
  type.Base<Popup>().Method("Debugging", &PopupUI::Debugging);
}

void PopupUI::Debugging() { AddCoins(100); }

void PopupWithCurrencyBar::Describe(TypeBuilder<PopupWithCurrencyBar>& type) { type.Base<Popup>(); }

void PopupWithCurrencyBar::BeforeShow() { PopupController::Instance()->Show<PopupUI>(); }

void PopupWithCurrencyBar::BeforeHide() { PopupController::Instance()->Hide<PopupUI>(); }

void AddCoins(int amount) { Data::SetCurrencyTotal(SaturatingAdd(Data::CurrencyTotal(), amount)); }

}  // namespace game
