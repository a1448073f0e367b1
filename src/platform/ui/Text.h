#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/TextStyle.h"
#include "platform/ui/Graphic.h"

namespace tavinore {

struct ShapedParagraph;
struct TextLayout;

// UTF-8 text in any script and direction: shaped, wrapped, then shrunk until it fits the rectangle. An axis
// of size 0 sets no limit. None of that work is done until the text is drawn or measured.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  void SetNumber(std::int64_t number) { SetText(std::to_string(number)); }

  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);
  void SetOutlineColor(Color color) { _style.outlineColor = color; }
  void SetOutlineEnabled(bool enabled) { _outlineEnabled = enabled; }

  // The width of its widest line as laid out.
  float PreferredWidth() const;
  // It does not fit even at the smallest size, or fits only by breaking a word.
  bool IsClipped() const;
  int MissingGlyphCount() const;
  const TextLayout& LaidOut() const;
  // What it shows, which for some kinds of text is not what it holds.
  virtual std::string ShownText() const { return _text; }

  void Draw(Painter& painter, const DrawState& state) override;
  // Its scale is being animated from this frame on, from a pose that it only passes through: if it comes in
  // now, it is drawn as in motion.
  void ComeInMoving();

 protected:
  std::unique_ptr<Node> CloneSelf() const override;

  // For a kind of text that shows something other than what it holds.
  virtual Color ShownColor() const { return GetColor(); }
  void ShownTextChanged();

 private:
  // Compares with the last frame, and remembers this one. A text stays in motion for a few frames after it
  // stops, so that an animation holding a key for a frame or two makes no glyphs for the size it pauses at.
  bool TrackMotion(const Transform& toScreen);

  std::string _text;
  TextStyle _style;
  bool _outlineEnabled = true;

  mutable std::shared_ptr<const std::vector<ShapedParagraph>> _shaped;
  mutable std::shared_ptr<const TextLayout> _layout;
  mutable Vec2 _layoutBox;

  std::optional<std::int64_t> _drawnFrame;
  std::optional<std::int64_t> _movedFrame;
  Transform _drawnTransform;
  std::optional<std::int64_t> _animatedFrom;
};

}  // namespace tavinore
