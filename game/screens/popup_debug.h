// Testing mode: the screen that switches it, and the marker of what is shown only in it.
#pragma once

#include "game/screens/popup.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"

namespace game {

class PopupDebug : public Popup {
 public:
  static void Describe(platform::TypeBuilder<PopupDebug>& type);

  // A field that holds no whole number throws, and the screen stays open.
  void OnClickAccept();
  void ChangeTestingState();
  void OnClickFPSBtn();

  platform::Ref<platform::InputField> setLevel;
  platform::Ref<platform::InputField> setCoin;
  platform::Ref<platform::Toggle> toggleTesting;

 protected:
  void OnEnable() override;
};

// Keeps its object active exactly in testing mode. The object must begin active, so that this starts.
class GoDebug : public platform::Component {
 public:
  void OnDebugChanged();

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace game
