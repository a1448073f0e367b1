#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/Graphic.h"

namespace tavinore {

struct TextStyle {
  enum class Align { Start, Center, End };  // Left to right, or top to bottom.

  float fontSize = 32;
  std::optional<float> minFontSize;  // Half the font size unless set.
  std::optional<Color> bottomColor;  // With it, each line runs from the text's colour down to this one.
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;
  std::optional<Color> shadowColor;
  Vec2 shadowOffset{0, -3};
  Align align = Align::Center;
  Align verticalAlign = Align::Center;
  bool wrap = true;
};

// UTF-8 text in any script and direction: shaped, wrapped, then shrunk until it fits the rectangle. An axis
// of size 0 sets no limit.
class Text : public Graphic {
 public:
  const std::string& GetText() const;
  void SetText(std::string text);
  void SetNumber(std::int64_t number) { SetText(std::to_string(number)); }

  const TextStyle& Style() const;
  void SetStyle(const TextStyle& style);
  void SetOutlineColor(Color color);
  void SetOutlineEnabled(bool enabled);

  // The width of its widest line as laid out.
  float PreferredWidth() const;
  // It does not fit even at the smallest size, or fits only by breaking a word.
  bool IsClipped() const;
  int MissingGlyphCount() const;

  void Draw(Painter& painter, const DrawState& state) override;

 protected:
  std::unique_ptr<Node> CloneSelf() const override;
};

}  // namespace tavinore
