// Ready-made pieces for an online service: two popups with an OK button, and a social icon.
#pragma once

#include "framework/ui/ui_button.h"
#include "game/screens/popup.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Vandrel::GameService {

class PopupWithOk : public game::Popup {
 public:
  static void Describe(platform::TypeBuilder<PopupWithOk>& type);

  // Replaces what the button does. The popup does not hide itself: that is up to `actionOk`.
  void Ok(platform::Action<> actionOk);
  void InvokeActionOk() { _actionOk(); }

  platform::Ref<UI::UIButton> btnOk;

 private:
  platform::Action<> _actionOk;
};

class PopupNoInternet : public PopupWithOk {
 public:
  static void Describe(platform::TypeBuilder<PopupNoInternet>& type);
};

class PopupNotification : public PopupWithOk {
 public:
  static void Describe(platform::TypeBuilder<PopupNotification>& type);

  void Message(std::string_view message) { txtMessage->SetText(message); }

  platform::Ref<platform::Text> txtMessage;
};

class HandleIconFacebook : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<HandleIconFacebook>& type);

  void Select() { imgFacebook->SetColor(colorSlected); }
  void DeSelect() { imgFacebook->SetColor(colorUnslect); }

  platform::Ref<platform::Image> imgFacebook;
  platform::Color colorUnslect;
  platform::Color colorSlected;
};

// These, the country table and the country cell.
void RegisterServiceScreens();

}  // namespace Vandrel::GameService
