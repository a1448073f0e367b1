#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "platform/text/TextLayout.h"
#include "platform/ui/Text.h"

namespace tavinore {

// Reads the texts that the game sets, against one language's column of the text table. It notes each text
// that a player could not read or that bypassed the table, and which of the table's it has not met yet.
class Proofreader {
 public:
  explicit Proofreader(const std::map<int, std::string>& texts) {
    for (const auto& [id, text] : texts) {
      const std::string literal = std::regex_replace(text, std::regex(R"([.?+*()\[\]|^$\\{}])"), R"(\$&)");
      _patterns.emplace(id, std::regex(std::regex_replace(literal, std::regex("%s"), ".+")));
      _unmet.insert(id);
    }
  }

  // Hidden texts count too: most screens fill in all their states at once.
  void Read(const Ref<Node>& root) {
    for (const Ref<Text>& text : root->FindAll<Text>()) {
      if (text->GetText().empty()) continue;
      const std::string where = fmt::format("{} \"{}\"", text->Path(), text->GetText());
      if (!_read.insert(where).second) continue;
      const float size = text->LaidOut().fontSize;
      if (text->MissingGlyphCount() > 0) Note("lacks a glyph", where);
      if (text->IsClipped()) {
        Note("is clipped", where);
      } else if (size < std::min(kReadableSize, kSmallTextShare * text->Style().fontSize)) {
        Note(fmt::format("shrinks from {} to {:.0f}", text->Style().fontSize, size), where);
      }
      if (!Recognise(text->GetText()) && HasWords(*text)) Note("is not from the table", where);
    }
  }

  const std::string& Faults() const { return _faults; }
  const std::set<int>& Unmet() const { return _unmet; }

 private:
  static constexpr float kReadableSize = 20;
  static constexpr float kSmallTextShare = 0.8F;  // What was designed small may still shrink this far.

  // Names and ordinals ("21st") are not translated.
  static bool HasWords(const Text& text) {
    static const std::regex word("[A-Za-z]{3}");
    static const std::regex exempt("[nN]ame$|@txt_language$");
    return std::regex_search(text.GetText(), word) && !std::regex_search(text.Path(), exempt);
  }

  bool Recognise(const std::string& shown) {
    bool known = false;
    for (const auto& [id, pattern] : _patterns) {
      if (!std::regex_match(shown, pattern)) continue;
      _unmet.erase(id);
      known = true;
    }
    return known;
  }

  void Note(const std::string& fault, const std::string& where) {
    _faults += fmt::format("{} {}\n", where, fault);
  }

  std::map<int, std::regex> _patterns;
  std::set<int> _unmet;
  std::set<std::string> _read;
  std::string _faults;
};

}  // namespace tavinore
