/*
 * Measures, shortens, fills in and parses text. Parsing is layered: Split yields views into the
 * caller's text, ToInt converts one field strictly, and the tuple, pair and award parsers build on
 * them. A malformed number throws, while a tuple of the wrong size is dropped. FormatReplaceString
 * assembles its result in the shared builder, so calling it during another build clears that one.
 */
#include "app/utils/StringUtils.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/core/Global.h"
#include "platform/core/Utf8.h"

namespace tavinore {
namespace {

int Width(char32_t ch) {
  return StringUtils::IsChinese(ch) ? 2 : 1;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For text of blanks alone the search gives npos, which min cuts down to the size; below, npos +
  // 1 wraps to 0 and the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

struct SharedBuilder {
  std::string text;
  bool isBegin = false;
};

}  // namespace

bool StringUtils::IsChinese(char32_t ch) {
  return ch >= 0x4E00 && ch <= 0x9FA5;
}

int StringUtils::GetStringLength(std::string_view text) {
  int width = 0;
  for (const char32_t ch : Utf8::Decode(text)) width += Width(ch);
  return width;
}

std::string StringUtils::DealNickName(std::string_view nickname, int len) {
  const std::u32string characters = Utf8::Decode(nickname);
  // Compares the number of characters, not the width: five Chinese characters pass a len of 5
  // though they measure 10. An empty name goes on and comes out as "...".
  if (!characters.empty() && std::ssize(characters) <= len) return std::string(nickname);
  std::u32string taken;
  int width = 0;
  for (const char32_t ch : characters) {
    // Skips instead of stopping, so a narrower character further on may still fill the room: with
    // a len of 3, "中中ab" becomes "中a...".
    if (width + Width(ch) > len) continue;
    width += Width(ch);
    taken += ch;
  }
  return Utf8::Encode(taken) + "...";
}

std::string StringUtils::FormatReplaceString(std::string_view origion, std::string_view replace,
                                             const std::vector<std::string>& paras) {
  StringBuilderTool::BeginBuilder();
  for (const std::string& para : paras) {
    const std::size_t marker = origion.find(replace);
    if (marker == std::string_view::npos) break;
    StringBuilderTool::AppendString({origion.substr(0, marker), para});
    // Moves past the marker, so a marker inside an inserted parameter is not replaced. "a#b#c"
    // with the single parameter "1" gives "a1b#c".
    origion.remove_prefix(marker + replace.size());
  }
  StringBuilderTool::AppendString({origion});
  return StringBuilderTool::EndBuilder();
}

std::vector<std::string_view> StringUtils::Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  parts.push_back(text);
  return parts;
}

int StringUtils::ToInt(std::string_view text) {
  std::string_view digits = Trim(text);
  // from_chars accepts a minus but no plus. "+-5" keeps its plus and so fails instead of being
  // read as -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  int value = 0;
  const char* end = digits.data() + digits.size();
  const auto parsed = std::from_chars(digits.data(), end, value);
  // The error code catches overflow and empty text, the end pointer catches trailing characters as
  // in "12a".
  if (parsed.ec != std::errc() || parsed.ptr != end) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not an integer");
  }
  return value;
}

std::vector<int> StringUtils::ToInts(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string_view part : Split(text, ',')) {
    if (!part.empty()) numbers.push_back(ToInt(part));
  }
  return numbers;
}

std::vector<std::vector<int>> StringUtils::ToTuples(std::string_view text, std::size_t size, char split,
                                                    char split2) {
  std::vector<std::vector<int>> tuples;
  for (const std::string_view part : Split(text, split)) {
    const auto fields = Split(part, split2);
    // With size 2, "1,2;3;4,5" gives {1,2} and {4,5}. "1," does have two fields, and the empty one
    // makes ToInt throw.
    if (fields.size() == size)
      std::ranges::transform(fields, std::back_inserter(tuples.emplace_back()), ToInt);
  }
  return tuples;
}

int StringExtension::GetFirstId(std::string_view str, char split) {
  return StringUtils::ToInt(str.substr(0, str.find(split)));
}

int StringExtension::GetSecondId(std::string_view str, char split) {
  // Only the first entry counts: "7,30;8,1" is cut to "7,30" and gives 30.
  const auto parts = StringUtils::Split(str.substr(0, str.find(';')), split);
  if (parts.size() < 2) throw std::invalid_argument("\"" + std::string(str) + "\" is not a pair");
  return StringUtils::ToInt(parts[1]);
}

std::vector<AwardItem> StringExtension::GetAwardItems(std::string_view str, char split, char split2) {
  std::vector<AwardItem> items;
  for (const auto& pair : StringUtils::ToTuples(str, 2, split, split2)) items.push_back({pair[0], pair[1]});
  return items;
}

std::pair<int, int> QuickUtils::Parse(std::string_view str) {
  return {StringExtension::GetFirstId(str), StringExtension::GetSecondId(str)};
}

std::string QuickUtils::GetRankName(int rank) {
  // A tens digit of 1 takes "th" whatever follows: 112 gives 12 / 10 = 1, hence 0, while 23 keeps
  // its 3 for "rd".
  const int last = rank % 100 / 10 == 1 ? 0 : rank % 10;
  return std::to_string(rank) + (last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

void StringBuilderTool::BeginBuilder() {
  Global<SharedBuilder>() = {.isBegin = true};
}

void StringBuilderTool::AppendString(std::initializer_list<std::string_view> strs) {
  SharedBuilder& builder = Global<SharedBuilder>();
  if (!builder.isBegin) return;
  for (const std::string_view str : strs) builder.text += str;
}

std::string StringBuilderTool::EndBuilder() {
  // Leaves a closed, empty builder, so text appended before the next BeginBuilder is ignored.
  return std::exchange(Global<SharedBuilder>(), {}).text;
}

}  // namespace tavinore
