// One line of text that the player types. A press gives it the keyboard; Enter, the back key or a press
// anywhere else takes that away. The caret stays at the end.
#pragma once

#include <string>

#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace platform {

enum class ContentType {
  Standard,
  IntegerNumber,  // digits, after an optional minus sign
};

class InputField : public Selectable {
 public:
  static void Describe(TypeBuilder<InputField>& type);

  InputField() { pressedScale = 1; }

  const std::string& GetText() const { return text_; }
  // As if typed into the empty field: what it would refuse is left out.
  void SetText(std::string_view text);
  bool IsFocused() const;

  void OnPointerDown(const PointerEvent& event) override;

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;  // shown while it is empty and not focused
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  // 0: none

 protected:
  void OnEnable() override { Show(); }
  void OnStep() override;
  void OnDisable() override;

 private:
  void Type(std::string_view typed);
  bool Accepts(std::string_view character) const;
  void Blur();
  void Show();

  std::string text_;
  float blinkTime_ = 0;
  bool justPressed_ = false;
};

}  // namespace platform
