/*
 * Small text helpers for the build: trimming, splitting, word lookup and strict number parsing.
 * Both number parsers share one template, which trims first and answers bad input with an empty
 * optional, leaving the error message to the caller. Trim returns a view into the caller's text,
 * so that text must outlive the result.
 */
#include "assetbuild/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tavinore::assetbuild {
namespace {

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end check refuses "12px". The
  // double form also reads "inf" and "nan", which isfinite refuses.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> parts;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (const auto part = Trim(text.substr(start, end - start)); !part.empty()) parts.emplace_back(part);
    start = end + 1;
  }
  return parts;
}

bool HasWord(std::string_view words, std::string_view word) {
  if (word.empty() || word.find(' ') != std::string_view::npos) return false;
  // A hit inside a longer word is passed over: in "iffy if" the one at 0 fails the blank check and
  // the one at 5 passes.
  for (std::size_t at = words.find(word); at != std::string_view::npos; at = words.find(word, at + 1)) {
    const std::size_t end = at + word.size();
    if ((at == 0 || words[at - 1] == ' ') && (end == words.size() || words[end] == ' ')) return true;
  }
  return false;
}

std::optional<int> ParseInteger(std::string_view text) {
  return Parse<int>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
  return Parse<double>(text);
}

}  // namespace tavinore::assetbuild
