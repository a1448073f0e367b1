#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Utf8.h"
#include "platform/text/Font.h"
#include "platform/text/Shaping.h"
#include "support/GameTest.h"

namespace tavinore {
namespace {

// The table beside this file: texts of every script of the game, each with what shaping gave for it. The
// shaper has to give the same, glyph for glyph, whatever it is built on.
class ShapingCases {
 public:
  ShapingCases() {
    std::ifstream file(kPath);
    for (std::string line; std::getline(file, line);) {
      if (line.starts_with('=') || line.starts_with('|')) {
        if (!_cases.empty()) _cases.back().shaped.push_back(line);
        continue;
      }
      if (line.starts_with('>')) _cases.push_back({_lines.size(), Unescape(line.substr(1)), {}});
      _lines.push_back(line);
    }
  }

  struct Case {
    std::size_t line = 0;
    std::string text;
    std::vector<std::string> shaped;
  };

  std::vector<Case>& Cases() { return _cases; }
  const std::string& Written(const Case& test) const { return _lines[test.line]; }

  void Write() const {
    std::ofstream file(kPath);
    auto next = _cases.begin();
    for (std::size_t i = 0; i < _lines.size(); ++i) {
      file << _lines[i] << '\n';
      if (next == _cases.end() || next->line != i) continue;
      for (const std::string& line : next++->shaped) file << line << '\n';
    }
  }

 private:
  static constexpr const char* kPath = TAVINORE_SHAPING_CASES;

  // "\n" is a line feed, "\t" a tab and "\u{...}" a character by its code; a space may follow the ">".
  static std::string Unescape(std::string_view written) {
    if (written.starts_with(' ')) written.remove_prefix(1);
    std::string text;
    for (std::size_t i = 0; i < written.size(); ++i) {
      if (written[i] != '\\' || i + 1 == written.size()) {
        text += written[i];
        continue;
      }
      const char escaped = written[++i];
      if (escaped == 'u') {
        const std::size_t close = written.find('}', i);
        const std::string code(written.substr(i + 2, close - i - 2));
        text += Utf8::Encode(std::u32string(1, static_cast<char32_t>(std::stoul(code, nullptr, 16))));
        i = close;
      } else {
        text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
      }
    }
    return text;
  }

  std::vector<std::string> _lines;  // All but the shaped ones.
  std::vector<Case> _cases;
};

// A line of glyphs and a line of widths for each paragraph, as the table has them.
std::vector<std::string> Describe(const std::vector<ShapedParagraph>& paragraphs) {
  const std::map<const Font*, char> fonts{
      {&Font::For(U'a'), 'L'}, {&Font::For(U'ب'), 'A'}, {&Font::For(U'ก'), 'T'}, {&Font::For(U'奖'), 'C'}};
  // Exact: lengths come from the shaper in these units.
  const auto units = [](float ems) { return fmt::format("{}", static_cast<double>(ems) * Font::kEm); };
  std::vector<std::string> lines;
  for (const ShapedParagraph& paragraph : paragraphs) {
    std::string glyphs = "=";
    for (const ShapedGlyph& glyph : paragraph.glyphs) {
      glyphs +=
          fmt::format(" {}{}@{}+{}", fonts.at(glyph.font), glyph.id, glyph.character, units(glyph.advance));
      if (glyph.offset != Vec2{})
        glyphs += fmt::format("({},{})", units(glyph.offset.x), units(glyph.offset.y));
    }
    std::string widths = "|";
    for (const float width : paragraph.widthBefore) widths += " " + units(width);
    lines.push_back(std::move(glyphs));
    lines.push_back(std::move(widths));
  }
  return lines;
}

class ShapingTest : public GameTest {};

TEST_F(ShapingTest, GivesTheGlyphsAndPositionsOfTheTableForTextsOfEveryScript) {
  ShapingCases table;
  ASSERT_GT(table.Cases().size(), 150U);
  const bool recording = std::getenv("TAVINORE_RECORD_SHAPES") != nullptr;
  for (ShapingCases::Case& test : table.Cases()) {
    std::vector<std::string> shaped = Describe(ShapeText(test.text));
    if (recording) {
      test.shaped = std::move(shaped);
    } else {
      EXPECT_EQ(shaped, test.shaped) << table.Written(test);
    }
  }
  if (recording) {
    table.Write();
    GTEST_SKIP() << "The table was written anew.";
  }
}

}  // namespace
}  // namespace tavinore
