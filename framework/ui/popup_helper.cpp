#include "framework/ui/popup_helper.h"

#include <list>
#include <memory>
#include <optional>

#include "platform/scene/routine.h"

using namespace platform;

namespace Vandrel::UI::PopupHelper {
namespace {

// Listens to a button until the end of its scope, however the wait ends.
class ClickListener {
 public:
  ClickListener(Ref<Button> button, Action<> onClick) : button_(button), onClick_(std::move(onClick)) {
    button_->onClick += onClick_;
  }
  ClickListener(const ClickListener&) = delete;
  ~ClickListener() {
    if (button_) button_->onClick -= onClick_;
  }

 private:
  Ref<Button> button_;
  Action<> onClick_;
};

}  // namespace

Task<Ref<Button>> SelectButton(CancellationToken token, std::vector<Ref<Button>> buttons) {
  // Shared, because a click that is under way still calls a listener that has left.
  const auto selected = std::make_shared<std::optional<Ref<Button>>>();
  std::list<ClickListener> listeners;
  for (const Ref<Button> button : buttons) {
    if (!button) continue;
    listeners.emplace_back(button, [selected, button] {
      if (!*selected) *selected = button;
    });
  }
  while (!token.IsCancellationRequested()) {
    if (*selected) co_return **selected;
    co_await NextFrame();
  }
  co_return nullptr;
}

Task<bool> WaitForPressBackButton(Ref<IPopup> popup, CancellationToken token) {
  while (popup && popup->Active()) {
    token.ThrowIfCancellationRequested();
    if (popup->BackButtonPressed()) co_return true;
    co_await NextFrame();
  }
  co_return false;
}

}  // namespace Vandrel::UI::PopupHelper
