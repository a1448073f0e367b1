/*
 * Edits a text at its end and shows a placeholder, an uncommitted composition and a blinking
 * caret. One global reference names the field that has the keyboard, so focusing a field takes it
 * from the former one. Input goes through Edit, which stores the text and restarts the blink,
 * while a composition is only shown behind the text. Whatever changes the shown text without
 * changing the text itself must call ShownTextChanged.
 */
#include "platform/ui/InputField.h"

#include <utility>

#include "platform/core/Global.h"
#include "platform/core/Utf8.h"
#include "platform/text/TextLayout.h"

namespace tavinore {
namespace {

constexpr float kBlinkPeriod = 1;
// Around the end of the text on its baseline, in ems.
constexpr Rect kCaret{{0.02f, -0.16f}, {0.1f, 0.88f}};

struct Keyboard {
  Ref<InputField> field;
};

}  // namespace

InputField::InputField() {
  ListenForTaps();
}

InputField::InputField(const InputField& other)
    : Text(other),
      _placeholder(other._placeholder),
      _placeholderColor(other._placeholderColor),
      _multiline(other._multiline) {
  // While the base constructor ran, the overrides of this class were not in reach, so the shown
  // text is settled again here.
  ShownTextChanged();
  ListenForTaps();
}

void InputField::ListenForTaps() {
  // The handler holds `this`, so a copied field has to set its own.
  SetPointerHandlers({.click = [this] { Focus(); }});
}

Ref<InputField> InputField::Focused() {
  // A reference to the global itself: after Unfocus clears it, the return below gives an empty
  // one.
  const Ref<InputField>& field = Global<Keyboard>().field;
  if (field && !field->IsActiveInHierarchy()) Unfocus();
  return field;
}

void InputField::Unfocus() {
  // Focus goes first, so that the refresh in SetComposition already sees an unfocused field and
  // can bring back the placeholder.
  if (const Ref<InputField> field = std::exchange(Global<Keyboard>().field, nullptr))
    field->SetComposition({});
}

void InputField::Focus() {
  Unfocus();
  Global<Keyboard>().field = this;
  _sinceEdit = 0;
  // An empty field must drop its placeholder now that it has focus.
  ShownTextChanged();
}

bool InputField::HasFocus() const {
  return Global<Keyboard>().field.Get() == this;
}

void InputField::SetPlaceholder(std::string text) {
  _placeholder = std::move(text);
  ShownTextChanged();
}

void InputField::SetPlaceholderColor(Color color) {
  _placeholderColor = color;
}

void InputField::SetMultiline(bool multiline) {
  _multiline = multiline;
}

void InputField::SetValidator(std::function<bool(const std::string&, char32_t)> accepts) {
  _accepts = std::move(accepts);
}

void InputField::Type(std::string_view text) {
  std::string edited = GetText();
  for (const char32_t typed : Utf8::Decode(text)) {
    const bool isControl = typed < U' ' || typed == U'\x7F';
    if (isControl && (typed != U'\n' || !_multiline)) continue;
    // The validator sees the characters accepted so far: with a limit of 3, typing "cd" after "ab"
    // leaves "abc".
    if (!_accepts || _accepts(edited, typed)) edited += Utf8::Encode({&typed, 1});
  }
  SetComposition({});
  Edit(std::move(edited));
}

void InputField::SetComposition(std::string text) {
  _composition = std::move(text);
  ShownTextChanged();
}

void InputField::Backspace() {
  // While an input method composes, the keys are its own.
  if (!_composition.empty() || GetText().empty()) return;
  // Removes a whole code point, where cutting bytes could leave broken UTF-8.
  std::u32string characters = Utf8::Decode(GetText());
  characters.pop_back();
  Edit(Utf8::Encode(characters));
}

void InputField::Enter() {
  if (!_composition.empty()) return;
  if (_multiline) {
    // Goes through Type, so the validator is asked about the line break too.
    Type("\n");
  } else {
    Unfocus();
  }
}

void InputField::Edit(std::string text) {
  _sinceEdit = 0;
  SetText(std::move(text));
}

bool InputField::ShowsPlaceholder() const {
  return GetText().empty() && !HasFocus();
}

std::string InputField::ShownText() const {
  return ShowsPlaceholder() ? _placeholder : GetText() + _composition;
}

Color InputField::ShownColor() const {
  return ShowsPlaceholder() ? _placeholderColor : GetColor();
}

void InputField::Update(float seconds) {
  // Wraps within one period; the caret shows in its first half and so stays lit during steady
  // typing.
  _sinceEdit = std::fmod(_sinceEdit + seconds, kBlinkPeriod);
}

void InputField::Draw(Painter& painter, const DrawState& state) {
  Text::Draw(painter, state);
  if (HasFocus() && _sinceEdit < kBlinkPeriod / 2) DrawCaret(painter, state);
}

void InputField::DrawCaret(Painter& painter, const DrawState& state) const {
  const TextLayout& layout = LaidOut();
  const auto corner = [&](float x, float y) {
    // The caret box grows with the font: at size 50 it spans 1 to 5 units right of the end of the
    // text.
    const Vec2 point = state.rect.min + layout.caret + Vec2{x, y} * layout.fontSize;
    return Vertex{state.toScreen.Apply(point), {}, GetColor().WithAlpha(GetColor().a * state.alpha)};
  };
  const auto [min, max] = kCaret;
  painter.DrawQuad(nullptr,
                   {corner(min.x, min.y), corner(max.x, min.y), corner(max.x, max.y), corner(min.x, max.y)},
                   Material::Default, Blend::Normal);
}

std::unique_ptr<Node> InputField::CloneSelf() const {
  return std::make_unique<InputField>(*this);
}

}  // namespace tavinore
