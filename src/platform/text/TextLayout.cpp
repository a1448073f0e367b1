#include "platform/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "platform/text/Font.h"
#include "platform/text/Script.h"

namespace tavinore {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.96f;
// A box that was sized from the text's own width must hold it in spite of rounding.
constexpr float kSlack = 0.01f;
// A lone line may let its descenders hang out of the box.
constexpr float kLoneLineHeight = 0.85f;

struct Line {
  const ShapedParagraph* paragraph = nullptr;
  std::size_t begin = 0;
  std::size_t end = 0;

  float Width() const { return paragraph->Width(begin, end); }
};

enum class Words { Keep, Break };

Line Trimmed(Line line) {
  while (line.end > line.begin && Script::IsSpace(line.paragraph->characters[line.end - 1])) --line.end;
  return line;
}

// Where the line that starts at `begin` ends: as far on as `width` ems allow, but never at its start.
std::size_t LineEnd(const ShapedParagraph& paragraph, std::size_t begin, float width, Words words) {
  const std::u32string& text = paragraph.characters;
  std::optional<std::size_t> lastBreak;
  std::optional<std::size_t> lastLetter;
  for (std::size_t i = begin + 1; i < text.size(); ++i) {
    if (Script::MayBreakBetween(text[i - 1], text[i])) lastBreak = i;
    if (!Script::IsAttached(text[i])) lastLetter = i;
    if (Script::IsSpace(text[i]) || paragraph.Width(begin, i + 1) <= width) continue;
    if (lastBreak) return *lastBreak;
    if (lastLetter && words == Words::Break) return *lastLetter;
  }
  return text.size();
}

// A paragraph's last line that holds a single ideograph, perhaps with the punctuation that may not begin a
// line, takes the one before it from the line above, so that no character stands alone. `ends` are where its
// lines end.
void KeepLastIdeographCompany(const ShapedParagraph& paragraph, std::vector<std::size_t>& ends, float width) {
  const std::u32string& text = paragraph.characters;
  if (ends.size() < 2) return;
  const std::size_t begin = ends.size() > 2 ? ends[ends.size() - 3] : 0;
  std::size_t& end = ends[ends.size() - 2];
  if (!Script::IsIdeographic(text[end])) return;
  for (std::size_t i = end + 1; i < text.size(); ++i) {
    if (Script::MayBreakBetween(text[i - 1], text[i])) return;
  }
  for (std::size_t i = end - 1; i > begin + 1; --i) {
    if (!Script::MayBreakBetween(text[i - 1], text[i])) continue;
    if (paragraph.Width(i, text.size()) <= width) end = i;
    return;
  }
}

float Share(TextStyle::Align align) {
  return align == TextStyle::Align::Start ? 0.f : align == TextStyle::Align::Center ? 0.5f : 1.f;
}

class Typesetter {
 public:
  Typesetter(const std::vector<ShapedParagraph>& paragraphs, const TextStyle& style, Vec2 box)
      : _paragraphs(paragraphs), _style(style), _box(box) {
    for (const ShapedParagraph& paragraph : paragraphs) {
      for (const ShapedGlyph& glyph : paragraph.glyphs) {
        _lineHeight = std::max(_lineHeight, glyph.font->LineHeight());
      }
    }
  }

  // Settles on the largest size that fits, or else on the smallest allowed.
  bool Shrink(Words words) {
    const float smallest = std::max(1.f, _style.minFontSize.value_or(_style.fontSize / 2));
    _size = _style.fontSize;
    while (true) {
      BreakLines(words);
      if (Fits()) return true;
      if (_size <= smallest) return false;
      _size = std::max(smallest, _size * kShrinkStep);
    }
  }

  TextLayout Place() const {
    TextLayout layout{.fontSize = _size, .lineCount = static_cast<int>(_lines.size())};
    const float top = _box.y - (_box.y - BlockHeight() * _size) * Share(_style.verticalAlign);
    float baseline = top - _size * (1 + TextLayout::kCapHeight) / 2;
    for (const Line& line : _lines) {
      PlaceLine(line, baseline, layout);
      baseline -= _size * _lineHeight;
    }
    return layout;
  }

 private:
  float LimitInEms(float length) const { return length > 0 ? (length + kSlack) / _size : kUnlimited; }
  float BlockHeight() const { return 1 + static_cast<float>(_lines.size() - 1) * _lineHeight; }

  void BreakLines(Words words) {
    const float width = _style.wrap ? LimitInEms(_box.x) : kUnlimited;
    _lines.clear();
    std::vector<std::size_t> ends;
    for (const ShapedParagraph& paragraph : _paragraphs) {
      ends.clear();
      do {
        ends.push_back(LineEnd(paragraph, ends.empty() ? 0 : ends.back(), width, words));
      } while (ends.back() < paragraph.characters.size());
      KeepLastIdeographCompany(paragraph, ends, width);
      std::size_t begin = 0;
      for (const std::size_t end : ends) {
        _lines.push_back(Trimmed({&paragraph, begin, end}));
        begin = end;
      }
    }
  }

  bool Fits() const {
    const float height = _lines.size() == 1 ? kLoneLineHeight : BlockHeight();
    return height <= LimitInEms(_box.y) && std::ranges::all_of(_lines, [this](const Line& line) {
             return line.Width() <= LimitInEms(_box.x);
           });
  }

  // A line's glyphs keep the order that they have in the whole paragraph, whichever way its parts run.
  void PlaceLine(const Line& line, float baseline, TextLayout& layout) const {
    const ShapedParagraph& paragraph = *line.paragraph;
    const float width = line.Width() * _size;
    const float left = (_box.x - width) * Share(_style.align);
    Vec2 pen{left, baseline};
    for (const ShapedGlyph& glyph : paragraph.glyphs) {
      if (glyph.character < line.begin || glyph.character >= line.end) continue;
      const char32_t character = paragraph.characters[glyph.character];
      if (!Script::IsSpace(character) && !Script::IsInvisible(character)) {
        layout.glyphs.push_back({glyph.font, glyph.id, pen + glyph.offset * _size, baseline});
      }
      pen.x += glyph.advance * _size;
    }
    layout.width = std::max(layout.width, width);
    const float spaces = paragraph.Width(line.end, paragraph.characters.size()) * _size;
    layout.caret = {Script::IsRightToLeft(paragraph.characters) ? left - spaces : pen.x + spaces, baseline};
  }

  const std::vector<ShapedParagraph>& _paragraphs;
  const TextStyle& _style;
  Vec2 _box;
  float _lineHeight = Font::Description().lineHeight;
  float _size = 0;
  std::vector<Line> _lines;
};

}  // namespace

TextLayout TextLayout::Fit(const std::vector<ShapedParagraph>& paragraphs, const TextStyle& style, Vec2 box) {
  Typesetter typesetter(paragraphs, style, box);
  const bool fits = typesetter.Shrink(Words::Keep);
  if (!fits) typesetter.Shrink(Words::Break);
  TextLayout layout = typesetter.Place();
  layout.clipped = !fits && !layout.glyphs.empty();
  return layout;
}

}  // namespace tavinore
