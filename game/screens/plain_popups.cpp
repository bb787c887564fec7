/*
 * Registers three screens that add nothing to Popup: their showing, hiding and fade settings all
 * come from the base.
 */
#include "game/screens/plain_popups.h"

#include "platform/core/registry.h"

namespace game {

using namespace platform;

void PopupBackground::Describe(TypeBuilder<PopupBackground>& type) { type.Base<Popup>(); }

void PopupShop::Describe(TypeBuilder<PopupShop>& type) { type.Base<Popup>(); }

void PopupLogin::Describe(TypeBuilder<PopupLogin>& type) { type.Base<Popup>(); }

}  // namespace game
