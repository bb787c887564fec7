/*
 * Makes one hidden instance of every template at creation, then finds instances by their dynamic
 * type to show or hide them. Only the registered singleton does this, and it is kept across scenes
 * together with its screens' registry.
 */
#include "game/screens/popup_controller.h"

#include "platform/core/registry.h"
#include "platform/scene/transform.h"

namespace game {

using namespace platform;

void PopupController::Describe(TypeBuilder<PopupController>& type) {
  type.Field("canvasTransform", &PopupController::canvasTransform)
      .Field("canvasScaler", &PopupController::canvasScaler)
      .Field("popups", &PopupController::popups);
}

void PopupController::OnCreate() {
  Singleton::OnCreate();
  if (!IsRegistered()) return;
  KeepAcrossScenes(GetObject());
  Initialize();
}

void PopupController::Initialize() {
  int sortingOrder = 0;
  for (const Ref<Popup>& original : popups) {
    Popup& popup = Instantiate(*original, canvasTransform);
    popup.SetName(original->Name());
    popup.GetObject().SetActive(false);
    popup.Canvas()->SetSortingOrder(sortingOrder++);
    // Looked up before it is added, so the new instance cannot match itself.
    if (Find(typeid(popup)))
      throw ArgumentError("An item with the same key has already been added: " + popup.Name());
    _dictionary.push_back(popup);
  }
}

void PopupController::HideAll() {
  for (Popup* popup : _dictionary) HideIfShown(popup);
}

Popup* PopupController::Find(const std::type_info& type) const {
  for (Popup* popup : _dictionary) {
    // The match is exact, so asking for a base class finds no derived screen. The null test comes
    // first because typeid throws on a dereferenced null pointer.
    if (popup && typeid(*popup) == type) return popup;
  }
  return nullptr;
}

void PopupController::HideIfShown(Popup* popup) {
  if (popup && popup->IsActiveAndEnabled()) popup->Hide();
}

}  // namespace game
