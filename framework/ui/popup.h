// The popup manager: loads popups from "Popup/<type name>" on first use, and shows them on a stack.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/cancellation.h"
#include "platform/core/registry.h"
#include "platform/scene/component.h"

namespace platform {
class Canvas;
}

namespace Vandrel::UI {

class IPopup {
 public:
  virtual ~IPopup() = default;

  virtual const std::string& Id() const = 0;
  virtual platform::SceneObject& GetObject() const = 0;
  virtual bool Active() const = 0;
  virtual bool BackButtonPressed() const = 0;
  virtual platform::Canvas* GetCanvas() const = 0;
  // Shows it, and has the manager close it when it is asked to or when `token` is cancelled.
  virtual void Show(platform::CancellationToken token) = 0;
  virtual void Close() = 0;
  virtual void UpdateSortingOrder(int sortingOrder) = 0;
  virtual void Refresh() = 0;
  virtual void ActivePopup() = 0;
  virtual void DeActivePopup() = 0;
  // Show and hide the dimming background.
  virtual void Rise() = 0;
  virtual void Collapse() = 0;
};

// Marks the transform under which loaded popups are placed.
class PopupRootHolder : public platform::Component {
 public:
  static inline platform::Ref<PopupRootHolder> instance;  // the one created last

 protected:
  void OnCreate() override { instance = this; }
};

class Popup : public platform::Component {
 public:
  static inline platform::Ref<Popup> instance;

  // The start-up hook, run before the first scene.
  static void Initialize();

  // `callback` is handed the popup just before it shows.
  template <std::derived_from<IPopup> T>
  static void Show(platform::Action<T&> callback = nullptr) {
    instance->Show(platform::TypeOf<T>(), [&](IPopup& popup) { callback(static_cast<T&>(popup)); });
  }

  // Destroys the loaded popup, so that the next Show loads it afresh.
  template <std::derived_from<IPopup> T>
  static void Release() {
    instance->Release(platform::TypeOf<T>());
  }

  static void Close();  // the top one
  static void Close(IPopup& popup);
  static void CloseAll();

 private:
  void Show(const platform::Type& type, const platform::Action<IPopup&>& callback);
  void Release(const platform::Type& type);
  IPopup* Load(const platform::Type& type);
  IPopup* Top();
  void Remove(const IPopup& popup);

  std::vector<platform::Ref<IPopup>> _stacks;  // the top is last
  std::map<std::string, platform::Ref<IPopup>> _container;
};

}  // namespace Vandrel::UI
