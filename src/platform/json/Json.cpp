/*
 * Hides the nlohmann parser behind an untyped node pointer, so that the mapper in the header needs
 * no parser types. Visit checks the nesting depth, parses the text into a local tree and passes
 * the visitor a Value that points into it. The accessors test the kind of a node through Expect
 * before they convert it. The Write functions append to the caller's string and share no state.
 */
#include "platform/json/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Utf8.h"

namespace tavinore::Json {
namespace {

using Node = nlohmann::ordered_json;

// The parser's objects copy their members recursively as they grow, so a hostile depth would overflow the
// stack.
constexpr int kMaxDepth = 64;

// The predicate is passed as a member pointer, so one function can both test the node and word the
// error.
const Node& Expect(const void* value, bool (Node::*test)() const noexcept, std::string_view expected) {
  const Node& node = *static_cast<const Node*>(value);
  if (!(node.*test)()) throw Error(fmt::format("expected {}, found {}", expected, node.type_name()));
  return node;
}

void CheckDepth(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Skips the escaped character, so that \" does not end the string. Brackets inside strings do
    // not count towards the depth.
    if (inString && c == '\\') ++i;
    if (c == '"') inString = !inString;
    if (inString) continue;
    if (c == ']' || c == '}') --depth;
    if ((c == '[' || c == '{') && ++depth > kMaxDepth) throw Error("nested too deeply");
  }
}

}  // namespace

void Value::Visit(std::string_view text, const std::function<void(Value)>& visitor) {
  CheckDepth(text);
  Node root;
  try {
    // Only parsing is inside the try block, so what the visitor throws reaches the caller
    // unchanged.
    root = Node::parse(text);
  } catch (const Node::exception& error) {
    throw Error(error.what());
  }
  visitor(Value(&root));
}

bool Value::IsNull() const {
  return static_cast<const Node*>(_node)->is_null();
}

bool Value::Bool() const {
  return Expect(_node, &Node::is_boolean, "true or false").get<bool>();
}

std::int64_t Value::Integer() const {
  const Node& node = Expect(_node, &Node::is_number_integer, "an integer");
  // The parser stores non-negative numbers as unsigned, and a plain conversion would wrap.
  // 9223372036854775808, one above the largest signed value, is refused here.
  if (node.is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>())) {
    throw Error("integer out of range");
  }
  return node.get<std::int64_t>();
}

int Value::Int() const {
  const std::int64_t value = Integer();
  if (!std::in_range<int>(value)) throw Error("integer out of range");
  return static_cast<int>(value);
}

std::string Value::String() const {
  return IsNull() ? std::string() : Expect(_node, &Node::is_string, "a text").get<std::string>();
}

IntMap Value::Map() const {
  IntMap map;
  for (const auto& [name, value] :
       Expect(_node, &Node::is_object, "an object").get_ref<const Node::object_t&>()) {
    int key = 0;
    const char* end = name.data() + name.size();
    const auto parsed = std::from_chars(name.data(), end, key);
    // The whole name must be consumed: "12a" stops at the a, and an empty name sets ec.
    if (parsed.ec != std::errc() || parsed.ptr != end) throw Error("member name is not an integer");
    map.emplace_back(key, Value(&value).Int());
  }
  return map;
}

std::size_t Value::ArraySize() const {
  return Expect(_node, &Node::is_array, "an array").size();
}

Value Value::Element(std::size_t index) const {
  // The index must be below ArraySize. Beyond it, at() throws the parser's own exception and not
  // Error.
  return Value(&static_cast<const Node*>(_node)->at(index));
}

std::optional<Value> Value::Member(std::string_view name) const {
  for (const auto& [key, value] :
       Expect(_node, &Node::is_object, "an object").get_ref<const Node::object_t&>()) {
    if (key == name) return Value(&value);
  }
  return std::nullopt;
}

void WriteString(std::string& out, std::string_view text) {
  constexpr std::u16string_view kSpecial = u"\"\\\b\t\n\f\r";
  constexpr std::string_view kEscaped = "\"\\btnfr";
  out += '"';
  for (const char16_t unit : Utf8::ToUtf16(text)) {
    // Both tables are matched by position: a tab is at index 3 in kSpecial, and index 3 of
    // kEscaped is t.
    if (const std::size_t special = kSpecial.find(unit); special != std::u16string_view::npos) {
      out += {'\\', kEscaped[special]};
    } else if (unit < 0x20 || unit > 0x7E) {
      out += fmt::format("\\u{:04X}", static_cast<unsigned>(unit));
    } else {
      out += static_cast<char>(unit);
    }
  }
  out += '"';
}

void WriteInteger(std::string& out, std::int64_t value) {
  // digits10 is 18, which gives 20 characters: enough for the 19 digits and the sign of the lowest
  // value.
  std::array<char, std::numeric_limits<std::int64_t>::digits10 + 2> digits{};
  out.append(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr);
}

void WriteMap(std::string& out, const IntMap& map) {
  out += '{';
  // Only the first entry finds the brace at the end of the output, since later ones follow a
  // digit.
  for (const auto& [key, value] : map)
    out += fmt::format("{}\"{}\":{}", out.back() == '{' ? "" : ",", key, value);
  out += '}';
}

std::string_view detail::TakeName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find(','));
  // From "id, name" this takes "id" and leaves "name". After the last name the search gives npos,
  // which min turns into the remaining length.
  names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
  return name;
}

void detail::RethrowInside(std::string_view place, const Error& error) {
  throw Error(fmt::format("{}: {}", place, error.what()));
}

}  // namespace tavinore::Json
