/*
 * Edits a line of UTF-8 text from the keyboard while the field holds the focus. The focus is one
 * reference per world, so at most one field has it at a time. OnPointerDown takes it, OnStep feeds
 * it the typed text and decides whether it is lost, and Blur gives it up. Show then brings the
 * text, caret and placeholder in line with that state.
 */
#include "platform/ui/input_field.h"

#include <algorithm>

#include "platform/core/per_world.h"
#include "platform/core/registry.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

constexpr float kBlinkSeconds = 1;

struct Focus {
  Ref<InputField> field;
};

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

bool AnyFingerLanded() {
  const auto fingers = Input::Fingers();
  return std::any_of(fingers.begin(), fingers.end(), [](const Finger* finger) { return finger->began; });
}

}  // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
  type.Base<Selectable>()
      .Field("text", &InputField::text_)
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("contentType", &InputField::contentType)
      .Field("characterLimit", &InputField::characterLimit);
}

void InputField::SetText(std::string_view text) {
  const std::string typed(text);  // it may be a view of our own
  text_.clear();
  Type(typed);
  Show();
}

bool InputField::IsFocused() const { return PerWorld<Focus>().field.Get() == this; }

void InputField::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (!IsInteractable()) return;
  // The old holder has to let go first: its Blur clears the focus and switches text entry off,
  // which would undo the two lines below if it came later.
  if (InputField* other = PerWorld<Focus>().field) other->Blur();
  PerWorld<Focus>().field = this;
  Input::SetTextEntryActive(true);
  justPressed_ = true;
  blinkTime_ = 0;
}

void InputField::OnStep() {
  Selectable::OnStep();
  if (!IsFocused()) return;
  const std::string_view typed = Input::Typed();
  // Whatever follows a line break in the same step is dropped. The text before it is taken in
  // before the focus is checked, so it is kept even when Enter ends the editing.
  Type(typed.substr(0, typed.find('\n')));
  blinkTime_ = typed.empty() ? Repeat(blinkTime_ + Time::UnscaledDelta(), kBlinkSeconds) : 0;
  // The press that gave the focus must not take it away again. The exchange stands first so that
  // the flag is cleared even when no finger has landed.
  const bool pressedElsewhere = !std::exchange(justPressed_, false) && AnyFingerLanded();
  if (pressedElsewhere || Input::KeyWentDown(Key::Enter) || Input::KeyWentDown(Key::Back) ||
      !IsInteractable())
    Blur();
  Show();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  Blur();
}

void InputField::Type(std::string_view typed) {
  while (!typed.empty()) {
    // Searching from the second byte on takes at least one byte each time, so the loop ends even
    // on malformed input.
    const std::string_view character(typed.begin(),
                                     std::find_if(typed.begin() + 1, typed.end(), StartsCharacter));
    typed.remove_prefix(character.size());
    if (character == "\b") {
      const auto last = std::find_if(text_.rbegin(), text_.rend(), StartsCharacter);
      // base() points just past the byte found, so one less is the character's first byte, and all
      // bytes of a character such as "é" go together. Empty text stays empty.
      text_.erase(last == text_.rend() ? text_.begin() : last.base() - 1, text_.end());
    } else if (Accepts(character)) {
      text_ += character;
    }
  }
}

bool InputField::Accepts(std::string_view character) const {
  // Counts characters, not bytes.
  if (characterLimit > 0 && std::count_if(text_.begin(), text_.end(), StartsCharacter) >= characterLimit)
    return false;
  const auto first = static_cast<unsigned char>(character[0]);
  if (contentType == ContentType::Standard) return first >= ' ';
  return character.size() == 1 && ((first >= '0' && first <= '9') || (first == '-' && text_.empty()));
}

void InputField::Blur() {
  // A field without the focus must not switch off text entry for the one that has it, for instance
  // when it is disabled.
  if (!IsFocused()) return;
  PerWorld<Focus>().field = nullptr;
  Input::SetTextEntryActive(false);
  Show();
}

void InputField::Show() {
  if (placeholder) placeholder->SetEnabled(text_.empty() && !IsFocused());
  if (!textComponent) return;
  textComponent->SetText(text_);
  textComponent->showsCaret = IsFocused() && blinkTime_ < kBlinkSeconds / 2;
}

}  // namespace platform
