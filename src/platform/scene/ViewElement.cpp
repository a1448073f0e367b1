/*
 * Reads XML into plain elements and turns their attribute text into typed values.
 * ViewElement::Parse copies the whole document into strings, so the result does not depend on the
 * XML buffer. Get wraps an attribute in a ViewValue, which only views that text and must not
 * outlive the element. Failed conversions go through Reject, which throws std::invalid_argument.
 */
#include "platform/scene/ViewElement.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

namespace tavinore {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

ViewElement Convert(const pugi::xml_node& xml) {
  ViewElement element{xml.name()};
  for (const auto& attribute : xml.attributes())
    element.attributes.emplace_back(attribute.name(), attribute.value());
  // Only elements are kept; comments and text between tags are dropped.
  for (const auto& child : xml.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
  }
  return element;
}

// The first of several attributes with the same name wins. Null means absent, which differs from
// present but empty.
const std::string* Lookup(const ViewElement& element, std::string_view attribute) {
  for (const auto& [name, value] : element.attributes) {
    if (name == attribute) return &value;
  }
  return nullptr;
}

}  // namespace

ViewValue::ViewValue(std::string_view text) : _text(text) {
  // Text of blanks alone is removed entirely here; the next line then finds nothing, and npos + 1
  // wraps to 0, which gives an empty view.
  _text.remove_prefix(std::min(_text.find_first_not_of(kBlanks), _text.size()));
  _text = _text.substr(0, _text.find_last_not_of(kBlanks) + 1);
}

float ViewValue::AsNumber() const {
  float number = 0;
  const char* end = _text.data() + _text.size();
  const auto result = std::from_chars(_text.data(), end, number);
  // The whole text must be used up, so "12px" fails. std::from_chars accepts "inf" and "nan",
  // hence the extra test.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) Reject("a number");
  return number;
}

// A single number fills both halves: "0.5" gives (0.5, 0.5).
Vec2 ViewValue::AsPair() const {
  const auto parts = Split();
  if (parts.empty() || parts.size() > 2) Reject("one number or two");
  return {parts.front().AsNumber(), parts.back().AsNumber()};
}

bool ViewValue::AsFlag() const {
  return AsChoice<bool>({{"true", true}, {"false", false}});
}

// Empty parts are dropped, so splitting "1,,2" at commas gives 1 and 2.
std::vector<ViewValue> ViewValue::Split(std::string_view separators) const {
  std::vector<ViewValue> parts;
  for (std::size_t begin = 0; begin < _text.size();) {
    const std::size_t end = std::min(_text.find_first_of(separators, begin), _text.size());
    if (const ViewValue part(_text.substr(begin, end - begin)); !part._text.empty()) parts.push_back(part);
    begin = end + 1;
  }
  return parts;
}

void ViewValue::Reject(std::string_view expected) const {
  throw std::invalid_argument(fmt::format("\"{}\" is not {}", _text, expected));
}

ViewElement ViewElement::Parse(std::string_view xml) {
  pugi::xml_document document;
  if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
    throw std::invalid_argument(
        fmt::format("malformed XML at byte {}: {}", result.offset, result.description()));
  }
  return Convert(document.document_element());
}

// An empty attribute counts as missing, but one of blanks alone does not: it yields an empty
// value, which AsNumber rejects.
std::optional<ViewValue> ViewElement::Get(std::string_view attribute) const {
  const std::string* value = Lookup(*this, attribute);
  return value && !value->empty() ? std::optional(ViewValue(*value)) : std::nullopt;
}

std::string ViewElement::String(std::string_view attribute) const {
  const std::string* value = Lookup(*this, attribute);
  return value ? *value : "";
}

// The fallback covers a missing or empty attribute only. A malformed one throws, here as in Pair
// and Flag.
float ViewElement::Number(std::string_view attribute, float otherwise) const {
  const auto value = Get(attribute);
  return value ? value->AsNumber() : otherwise;
}

Vec2 ViewElement::Pair(std::string_view attribute, Vec2 otherwise) const {
  const auto value = Get(attribute);
  return value ? value->AsPair() : otherwise;
}

bool ViewElement::Flag(std::string_view attribute, bool otherwise) const {
  const auto value = Get(attribute);
  return value ? value->AsFlag() : otherwise;
}

std::optional<Color> ViewElement::ColorOf(std::string_view attribute) const {
  const auto value = Get(attribute);
  return value ? std::optional(value->AsColor()) : std::nullopt;
}

}  // namespace tavinore
