#include "platform/text/Runs.h"

#include <fribidi.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace tavinore {
namespace {

// A stretch of one embedding level.
struct Level {
  std::size_t begin = 0;
  std::size_t end = 0;
  FriBidiLevel level = 0;
};

std::vector<Level> LevelsFromTheLeft(std::u32string_view characters) {
  const std::vector<FriBidiChar> codes(characters.begin(), characters.end());
  const auto size = static_cast<FriBidiStrIndex>(codes.size());
  std::vector<FriBidiCharType> types(codes.size());
  std::vector<FriBidiBracketType> brackets(codes.size());
  std::vector<FriBidiLevel> levels(codes.size());
  fribidi_get_bidi_types(codes.data(), size, types.data());
  fribidi_get_bracket_types(codes.data(), size, types.data(), brackets.data());
  // The paragraph takes the direction of its first strong character. FriBidi gives the spaces at its end the
  // paragraph's level, as at the end of a line, and answers 0 only when it fails.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  const FriBidiLevel answer =
      fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), size, &direction, levels.data());
  if (answer == 0) throw std::runtime_error("cannot find the direction of a text");

  std::vector<Level> runs;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (runs.empty() || runs.back().level != levels[i]) runs.push_back({i, i, levels[i]});
    runs.back().end = i + 1;
  }
  // From the highest level down, every sequence of runs at that level or above is turned round.
  const FriBidiLevel highest = std::ranges::max(runs, {}, &Level::level).level;
  for (FriBidiLevel level = highest; level > 0; --level) {
    const auto below = [level](const Level& run) { return run.level < level; };
    for (auto first = std::ranges::find_if_not(runs, below); first != runs.end();) {
      const auto last = std::find_if(first, runs.end(), below);
      std::reverse(first, last);
      first = std::find_if_not(last, runs.end(), below);
    }
  }
  return runs;
}

// Opening and closing brackets, in pairs.
constexpr std::array<char32_t, 34> kBrackets{
    U'(',   U')',   U'<',   U'>',   U'[',   U']',   U'{',   U'}',   U'«',   U'»',   U'‘',   U'’',
    U'“',   U'”',   U'‹',   U'›',   0x3008, 0x3009, 0x300A, 0x300B, 0x300C, 0x300D, 0x300E, 0x300F,
    0x3010, 0x3011, 0x3014, 0x3015, 0x3016, 0x3017, 0x3018, 0x3019, 0x301A, 0x301B};

std::optional<std::size_t> BracketIndex(char32_t character) {
  const auto found = std::ranges::find(kBrackets, character);
  if (found == kBrackets.end()) return std::nullopt;
  return static_cast<std::size_t>(found - kBrackets.begin());
}

// A character of no script of its own takes that of the one before it, or of the first after it at the start;
// a closing bracket takes that of its opening one.
std::vector<hb_script_t> Scripts(std::u32string_view characters) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  std::vector<hb_script_t> scripts;
  for (const char32_t character : characters) scripts.push_back(hb_unicode_script(unicode, character));

  struct Open {
    hb_script_t script;
    std::size_t bracket;
  };
  std::vector<Open> open;
  hb_script_t last = scripts.front();
  for (std::size_t i = 1; i < scripts.size(); ++i) {
    if (scripts[i] == HB_SCRIPT_INHERITED) {
      scripts[i] = last;
    } else if (scripts[i] != HB_SCRIPT_COMMON) {
      last = scripts[i];
    } else if (const std::optional<std::size_t> bracket = BracketIndex(characters[i]); !bracket) {
      scripts[i] = last;
    } else if (*bracket % 2 == 0) {
      scripts[i] = last;
      open.push_back({last, *bracket});
    } else {
      while (!open.empty() && open.back().bracket != *bracket - 1) open.pop_back();
      if (!open.empty()) last = open.back().script;
      scripts[i] = last;
    }
  }
  for (std::size_t i = scripts.size() - 1; i-- > 0;) {
    if (scripts[i] == HB_SCRIPT_COMMON || scripts[i] == HB_SCRIPT_INHERITED) scripts[i] = scripts[i + 1];
  }
  return scripts;
}

}  // namespace

std::vector<TextRun> SplitIntoRuns(std::u32string_view characters, const std::vector<const Font*>& fonts) {
  if (characters.empty()) return {};
  const std::vector<hb_script_t> scripts = Scripts(characters);
  std::vector<TextRun> runs;
  for (const Level& level : LevelsFromTheLeft(characters)) {
    const std::size_t first = runs.size();
    for (std::size_t i = level.begin; i < level.end; ++i) {
      const bool same =
          runs.size() > first && runs.back().font == fonts[i] && runs.back().script == scripts[i];
      if (!same) runs.push_back({i, i, fonts[i], scripts[i], FRIBIDI_LEVEL_IS_RTL(level.level) != 0});
      runs.back().end = i + 1;
    }
    // Those of a stretch that runs from the right are seen in the opposite order.
    if (FRIBIDI_LEVEL_IS_RTL(level.level) != 0) {
      std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(first), runs.end());
    }
  }
  return runs;
}

}  // namespace tavinore
