/*
 * Wires the OK button of the service popups to an action chosen by the caller, and registers those
 * popups with the icon and the country types. The button is bound to InvokeActionOk, which looks
 * up the stored action at each press, so the latest one given to Ok wins.
 */
#include "game/screens/service_screens.h"

#include "game/screens/country_view.h"
#include "platform/core/registry.h"

using namespace platform;

namespace Vandrel::GameService {

void PopupWithOk::Describe(TypeBuilder<PopupWithOk>& type) {
  type.Base<game::Popup>().Field("btnOk", &PopupWithOk::btnOk);
}

void PopupWithOk::Ok(Action<> actionOk) {
  _actionOk = std::move(actionOk);
  // Removing the handler first keeps a single subscription on a reused popup; after two calls to
  // Ok, one press would otherwise run the action twice.
  btnOk->onClick -= {this, &PopupWithOk::InvokeActionOk};
  btnOk->onClick += {this, &PopupWithOk::InvokeActionOk};
}

void PopupNoInternet::Describe(TypeBuilder<PopupNoInternet>& type) { type.Base<PopupWithOk>(); }

void PopupNotification::Describe(TypeBuilder<PopupNotification>& type) {
  type.Base<PopupWithOk>().Field("txtMessage", &PopupNotification::txtMessage);
}

void HandleIconFacebook::Describe(TypeBuilder<HandleIconFacebook>& type) {
  type.Field("imgFacebook", &HandleIconFacebook::imgFacebook)
      .Field("colorUnslect", &HandleIconFacebook::colorUnslect)
      .Field("colorSlected", &HandleIconFacebook::colorSlected)
      .Method("Select", &HandleIconFacebook::Select)
      .Method("DeSelect", &HandleIconFacebook::DeSelect);
}

void RegisterServiceScreens() {
  Register<PopupNoInternet, PopupNotification, HandleIconFacebook, CountryCode, CountryView>();
}

}  // namespace Vandrel::GameService
