// Owns one instance of every screen, and shows and hides them by their exact type.
#pragma once

#include <typeinfo>
#include <vector>

#include "game/gameplay/singleton.h"
#include "game/screens/popup.h"
#include "platform/ui/canvas_scaler.h"

namespace game {

class PopupController : public Singleton<PopupController> {
 public:
  static void Describe(platform::TypeBuilder<PopupController>& type);

  // Throws the argument error at a second template of one type.
  void Initialize();

  template <class T>
  platform::Ref<T> Get() const {
    return static_cast<T*>(Find(typeid(T)));
  }

  template <class T>
  void Show() {
    Popup* popup = Find(typeid(T));
    if (popup && !popup->IsActiveAndEnabled()) popup->Show();
  }

  template <class T>
  void Hide() {
    HideIfShown(Find(typeid(T)));
  }

  void HideAll();

  platform::Ref<platform::Transform> canvasTransform;
  platform::Ref<platform::CanvasScaler> canvasScaler;
  std::vector<platform::Ref<Popup>> popups;  // Templates; later ones draw above earlier ones.

 protected:
  void OnCreate() override;

 private:
  Popup* Find(const std::type_info& type) const;
  static void HideIfShown(Popup* popup);

  std::vector<platform::Ref<Popup>> _dictionary;  // One instance of each type, in the templates' order.
};

}  // namespace game
