#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/Text.h"

namespace tavinore {

// A text that the player edits. A tap gives it the keyboard; a press elsewhere, or hiding it, takes that
// away.
class InputField : public Text {
 public:
  InputField();

  // The field that has the keyboard, if any.
  static Ref<InputField> Focused();

  void SetPlaceholder(std::string text);
  void SetPlaceholderColor(Color color);
  void SetMultiline(bool multiline);
  // Asked for each typed character whether it may join the present text.
  void SetValidator(std::function<bool(const std::string& text, char32_t typed)> accepts);
  void OnChanged(std::function<void()> callback);

  // The keyboard's side.
  void Type(std::string_view text);
  void SetComposition(std::string text);  // What an input method has not committed yet.
  void Backspace();
  void Enter();
};

}  // namespace tavinore
