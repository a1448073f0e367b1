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
  InputField(const InputField& other);

  // The field that has the keyboard, if any.
  static Ref<InputField> Focused();
  static void Unfocus();

  void SetPlaceholder(std::string text);
  void SetPlaceholderColor(Color color);
  void SetMultiline(bool multiline);
  // Asked for each typed character whether it may join the present text.
  void SetValidator(std::function<bool(const std::string& text, char32_t typed)> accepts);

  // The keyboard's side.
  void Type(std::string_view text);
  void SetComposition(std::string text);  // What an input method has not committed yet.
  void Backspace();
  void Enter();  // A new line, or for a field of one line the end of editing.

  // Its placeholder while it is empty and has no keyboard.
  std::string ShownText() const override;
  void Draw(Painter& painter, const DrawState& state) override;
  void Update(float seconds) override;

 protected:
  std::unique_ptr<Node> CloneSelf() const override;
  Color ShownColor() const override;

 private:
  void ListenForTaps();
  void Focus();
  bool HasFocus() const;
  bool ShowsPlaceholder() const;
  void Edit(std::string text);
  void DrawCaret(Painter& painter, const DrawState& state) const;

  std::string _placeholder;
  Color _placeholderColor{0.5f, 0.5f, 0.5f, 0.7f};
  bool _multiline = false;
  std::function<bool(const std::string&, char32_t)> _accepts;
  std::string _composition;
  float _sinceEdit = 0;
};

}  // namespace tavinore
