/*
 * Keeps loaded popups by type name and shows them on a stack. Show takes a popup from _container
 * or loads it, collapses the previous top so that only the new one dims what is behind it, and
 * pushes it above. Closing takes it off the stack and lets the one below rise, while _container
 * keeps its reference for the next Show until Release. The static calls go through instance, so
 * Initialize must have run.
 */
#include "framework/ui/popup.h"

#include "platform/core/log.h"
#include "platform/core/numeric.h"
#include "platform/scene/resources.h"
#include "platform/ui/canvas.h"

using namespace platform;

namespace Vandrel::UI {
namespace {

constexpr int kSortingStep = 10;

IPopup* PopupOn(const SceneObject& object, const Type& type) {
  for (IPopup* popup : object.GetComponents<IPopup>()) {
    if (dynamic_cast<Object&>(*popup).GetType().IsA(type)) return popup;
  }
  return nullptr;
}

}  // namespace

void Popup::Initialize() {
  SceneObject& host = SceneObject::Create("[Popup]");
  instance = host.AddComponent<Popup>();
  KeepAcrossScenes(host);
}

IPopup* Popup::Load(const Type& type) {
  // A popup that was destroyed with its scene reads as empty here and is loaded again.
  Ref<IPopup>& loaded = _container[type.name];
  if (loaded) return loaded;
  const Ref<SceneObject> source = Resources::Load<SceneObject>("Popup/" + type.name);
  // The source is checked before it is copied, so a missing popup leaves nothing behind in the
  // scene.
  if (!source || !PopupOn(*source, type)) {
    Log::Error("[Popup] Can not find popup in resource in sub folder Popup with key '" + type.name + "'");
    return nullptr;
  }
  return loaded = PopupOn(Instantiate(*source, &PopupRootHolder::instance->GetTransform()), type);
}

// Popups that went with their scene drop out here.
IPopup* Popup::Top() {
  std::erase_if(_stacks, [](const IPopup* popup) { return !popup; });
  return _stacks.empty() ? nullptr : _stacks.back().Get();
}

void Popup::Show(const Type& type, const Action<IPopup&>& callback) {
  const Ref<IPopup> popup = Load(type);
  if (!popup) return;
  int order = 0;
  if (IPopup* top = Top()) {
    if (top->Id() == popup->Id()) return Log::Message("[Popup] you trying show popup is already displayed!");
    top->Collapse();
    order = Deref(top->GetCanvas()).SortingOrder();
  }
  // From 0 the first popup gets 10; above a canvas at 10 the next gets 20.
  popup->UpdateSortingOrder(SaturatingAdd(order, kSortingStep));
  popup->Rise();  // it may have been closed while it lay under another
  _stacks.push_back(popup);
  callback(*popup);
  popup->Show({});
}

void Popup::Remove(const IPopup& popup) {
  std::erase_if(_stacks, [&](const IPopup* shown) { return shown == &popup; });
  if (IPopup* top = Top()) top->Rise();
}

void Popup::Release(const Type& type) {
  const Ref<IPopup> popup = std::exchange(_container[type.name], nullptr);
  if (!popup) return;
  Remove(*popup);
  Destroy(&popup->GetObject());
}

void Popup::Close() {
  IPopup* popup = instance->Top();
  if (!popup) return Log::Warning("[Popup] stack holder popup is empty, you can not close");
  instance->_stacks.pop_back();
  popup->Close();
  if (IPopup* top = instance->Top()) top->Rise();
}

void Popup::Close(IPopup& popup) {
  instance->Remove(popup);
  popup.Close();
}

void Popup::CloseAll() {
  // The stack is emptied first and a copy is walked, so whatever Close sets off can't upset the
  // loop.
  const auto shown = std::exchange(instance->_stacks, {});
  for (auto popup = shown.rbegin(); popup != shown.rend(); ++popup) {
    if (*popup) (*popup)->Close();
  }
}

}  // namespace Vandrel::UI
