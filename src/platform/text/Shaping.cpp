#include "platform/text/Shaping.h"

#include <hb.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <optional>
#include <unordered_map>

#include "platform/core/Global.h"
#include "platform/core/Utf8.h"
#include "platform/text/Font.h"
#include "platform/text/Runs.h"
#include "platform/text/Script.h"

namespace tavinore {
namespace {

std::vector<const Font*> ChooseFonts(std::u32string_view characters) {
  std::vector<const Font*> fonts;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // Every change of font is shaped apart, at a cost, so the spaces between Arabic words stay with them.
    const bool follows = i > 0 && (Script::IsAttached(characters[i]) ||
                                   (characters[i] == U' ' && Script::IsArabic(characters[i - 1])));
    fonts.push_back(follows ? fonts.back() : &Font::For(characters[i]));
  }
  return fonts;
}

float ToEms(int length) {
  return static_cast<float>(length) / Font::kEm;
}

struct ShaperCount {
  int count = 0;
};

std::vector<ShapedGlyph> ShapeGlyphs(std::u32string_view characters) {
  if (characters.empty()) return {};
  ++Global<ShaperCount>().count;
  const std::vector<const Font*> fonts = ChooseFonts(characters);
  const std::vector<std::uint32_t> codes(characters.begin(), characters.end());

  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                          hb_buffer_destroy);
  std::vector<ShapedGlyph> glyphs;
  for (const TextRun& run : SplitIntoRuns(characters, fonts)) {
    hb_buffer_clear_contents(buffer.get());
    // The rest of the paragraph is the run's context, so that letters join across a change of font.
    hb_buffer_add_utf32(buffer.get(), codes.data(), static_cast<int>(codes.size()),
                        static_cast<unsigned>(run.begin), static_cast<int>(run.end - run.begin));
    hb_buffer_set_script(buffer.get(), run.script);
    hb_buffer_set_language(buffer.get(), hb_language_get_default());
    hb_buffer_set_direction(buffer.get(), run.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_flags(buffer.get(),
                        static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT));
    hb_shape(run.font->Shaper(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < count; ++i) {
      const hb_glyph_position_t& position = positions[i];
      glyphs.push_back({fonts[infos[i].cluster],
                        infos[i].codepoint,
                        infos[i].cluster,
                        ToEms(position.x_advance),
                        {ToEms(position.x_offset), ToEms(position.y_offset)}});
    }
  }
  return glyphs;
}

// A score that counts up is a new text in every frame, and so are the counts, clocks, multipliers and ranks
// beside it: shaping each anew would build the shaper's plan for the font every time. Digits neither join nor
// kern, nor do they with the colon and the x, or with a slash between two of them, or with the ending of an
// ordinal after them, so these are put together from pieces shaped once.
class Figures {
 public:
  static bool Spell(std::u32string_view characters) {
    if (OrdinalEnding(characters)) return true;
    if (characters.empty() || characters.find_first_not_of(kAll) != kAll.npos) return false;
    for (std::size_t i = 0; i < characters.size(); ++i) {
      // A slash kerns with another and with the x.
      const bool between =
          i > 0 && i + 1 < characters.size() && IsDigit(characters[i - 1]) && IsDigit(characters[i + 1]);
      if (characters[i] == U'/' && !between) return false;
    }
    return true;
  }

  std::vector<ShapedGlyph> Shape(std::u32string_view characters) const {
    const std::optional<std::size_t> ending = OrdinalEnding(characters);
    const std::size_t figures = characters.size() - (ending ? kOrdinalEndings[*ending].size() : 0);
    std::vector<ShapedGlyph> glyphs;
    for (std::uint32_t i = 0; i < figures; ++i) {
      glyphs.emplace_back(_glyphs.at(kAll.find(characters[i]))).character = i;
    }
    if (!ending) return glyphs;
    const std::size_t begin = kShaped.find(kOrdinalEndings[*ending]);
    for (const ShapedGlyph& glyph : _glyphs) {
      if (glyph.character < begin || glyph.character >= begin + kOrdinalEndings[*ending].size()) continue;
      glyphs.emplace_back(glyph).character += figures - begin;
    }
    return glyphs;
  }

 private:
  // In an order in which no two of them kern, so that they can be shaped together.
  static constexpr std::u32string_view kAll = U"0123456789/:x";
  // As the ligatures are parted.
  static constexpr std::array<std::u32string_view, 4> kOrdinalEndings{U"st", U"nd", U"rd", U"t\u200Ch"};
  // All in one run of the shaper, the endings apart from the rest and from one another. The figures come
  // first, a glyph to each.
  static constexpr std::u32string_view kShaped = U"0123456789/:x st nd rd t\u200Ch";

  static bool IsDigit(char32_t character) { return character >= U'0' && character <= U'9'; }

  // Which ending follows the digits of a rank such as "35th".
  static std::optional<std::size_t> OrdinalEnding(std::u32string_view characters) {
    for (std::size_t ending = 0; ending < kOrdinalEndings.size(); ++ending) {
      const std::u32string_view letters = kOrdinalEndings[ending];
      if (characters.size() <= letters.size() || !characters.ends_with(letters)) continue;
      const std::u32string_view figures = characters.substr(0, characters.size() - letters.size());
      if (std::ranges::all_of(figures, IsDigit)) return ending;
    }
    return std::nullopt;
  }

  std::vector<ShapedGlyph> _glyphs = ShapeGlyphs(kShaped);
};

// Praise, points and combos come again and again, in the frames that are busiest anyway.
class RecentShapes {
 public:
  const std::vector<ShapedGlyph>& Shape(const std::u32string& characters) {
    if (const auto known = _shapes.find(characters); known != _shapes.end()) return known->second;
    if (_shapes.size() == kMostKept) _shapes.clear();
    return _shapes.emplace(characters, ShapeGlyphs(characters)).first->second;
  }

 private:
  static constexpr std::size_t kMostKept = 512;

  std::unordered_map<std::u32string, std::vector<ShapedGlyph>> _shapes;
};

// The main font's ligatures blur together under an outline, and take the dot off a Turkish i. A non-joiner
// between the two letters parts them.
void PartLigatures(std::u32string& characters) {
  constexpr char32_t kNonJoiner = 0x200C;
  constexpr std::u32string_view kSeconds = U"bfhijklt";
  for (std::size_t i = 1; i < characters.size(); ++i) {
    const bool mayJoin = characters[i - 1] == U'f' || characters[i - 1] == U't';
    if (mayJoin && kSeconds.find(characters[i]) != kSeconds.npos) characters.insert(i++, 1, kNonJoiner);
  }
}

ShapedParagraph ShapeParagraph(std::u32string characters) {
  std::ranges::replace(characters, U'\t', U' ');
  std::erase_if(characters, [](char32_t character) { return character < U' '; });
  PartLigatures(characters);
  std::vector<ShapedGlyph> glyphs = Figures::Spell(characters) ? Global<Figures>().Shape(characters)
                                                               : Global<RecentShapes>().Shape(characters);
  std::vector<float> widths(characters.size() + 1);
  for (const ShapedGlyph& glyph : glyphs) widths[glyph.character + 1] += glyph.advance;
  std::partial_sum(widths.begin(), widths.end(), widths.begin());
  return {std::move(characters), std::move(glyphs), std::move(widths)};
}

}  // namespace

std::vector<ShapedParagraph> ShapeText(std::string_view text) {
  const std::u32string characters = Utf8::Decode(text);
  std::vector<ShapedParagraph> paragraphs;
  for (std::size_t begin = 0; begin <= characters.size();) {
    const std::size_t end = std::min(characters.find(U'\n', begin), characters.size());
    paragraphs.push_back(ShapeParagraph(characters.substr(begin, end - begin)));
    begin = end + 1;
  }
  return paragraphs;
}

int ShaperRuns() {
  return Global<ShaperCount>().count;
}

}  // namespace tavinore
