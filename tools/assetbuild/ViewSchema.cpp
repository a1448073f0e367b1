/*
 * Holds two tables that say which attributes an element of a view may carry and which properties a
 * track may key on each kind of node, along with the form of the value. A lookup finds the first
 * rule that names both the element and the attribute, and returns a pointer to that rule's
 * ValueType. The caller then runs its accepts function on the value's text, or shows its
 * description. The tables are constants with static storage, so those pointers stay valid for the
 * whole run.
 */
#include "assetbuild/ViewSchema.h"

#include <algorithm>
#include <initializer_list>

#include "assetbuild/Strings.h"

namespace tavinore::assetbuild {
namespace {

// The bounds are template parameters, not arguments, so that each instance is a plain function
// that fits ValueType::accepts. Both are inclusive: two words that parse as numbers pass <1, 2>
// and <2, 2> but fail <1, 1>.
template <std::size_t Min, std::size_t Max>
bool AreNumbers(std::string_view value) {
  const auto words = Split(value);
  return words.size() >= Min && words.size() <= Max &&
         std::ranges::all_of(words, [](const auto& word) { return ParseNumber(word).has_value(); });
}

bool IsColor(std::string_view value) {
  // Seven characters are '#' with six digits, nine are '#' with eight. The search starts at 1 to
  // step over the '#', so "#12G456" is refused for the G at index 3.
  return (value.size() == 7 || value.size() == 9) && value.starts_with('#') &&
         value.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
}

bool IsAnchor(std::string_view value) {
  return AreNumbers<4, 4>(value) ||
         HasWord(
             "center top bottom left right top-left top-right bottom-left bottom-right stretch stretch-x stretch-y stretch-top stretch-bottom",
             value);
}

// Words is a template parameter because a lambda that captured it could not become a function
// pointer. The same string serves as the description and as the list of choices. A choice must
// match whole: of "row|column|grid", "column" passes and "col" does not.
template <const std::string_view& Words>
constexpr ValueType kOneOf{
    Words, [](std::string_view value) { return std::ranges::count(Split(Words, "|"), value) > 0; }};

constexpr std::string_view kFlags = "true|false";
constexpr std::string_view kLayouts = "row|column|grid";
constexpr std::string_view kModes = "stretch|fit|cover|tile";
constexpr std::string_view kFillOrigins = "left|right|top|bottom|clock";
constexpr std::string_view kBlends = "normal|add";
constexpr std::string_view kAligns = "left|center|right";
constexpr std::string_view kVerticalAligns = "top|middle|bottom";
constexpr std::string_view kDirections = "vertical|horizontal";

constexpr ValueType kText{"a text", [](std::string_view) { return true; }};
constexpr ValueType kNumber{"a number", AreNumbers<1, 1>};
constexpr ValueType kPair{"two numbers", AreNumbers<2, 2>};
constexpr ValueType kOneOrTwo{"one or two numbers", AreNumbers<1, 2>};
constexpr ValueType kAnchor{"an anchor's name or four numbers", IsAnchor};
constexpr ValueType kColor{"#RRGGBB or #RRGGBBAA", IsColor};
constexpr ValueType kColors{
    "a list of colours", [](std::string_view value) { return std::ranges::all_of(Split(value), IsColor); }};

// Covers every pairing of a word in `elements` with a word in `attributes`, so one row can stand
// for many combinations.
struct Rule {
  std::string_view elements;
  std::string_view attributes;
  ValueType type;
};

constexpr std::string_view kNodes = "node image text input scroll skeleton particles";

// The same attribute can take another form on another element: `scale` is one or two numbers on a
// node, but a text on a track.
constexpr std::initializer_list<Rule> kAttributes = {
    {kNodes, "name tag", kText},
    {kNodes, "pos size pivot", kPair},
    {kNodes, "anchor", kAnchor},
    {kNodes, "rot alpha columns", kNumber},
    {kNodes, "scale touch-pad spacing", kOneOrTwo},
    {kNodes, "active touch clip", kOneOf<kFlags>},
    {kNodes, "layout", kOneOf<kLayouts>},
    {"image particles", "src", kText},
    {"image particles", "blend", kOneOf<kBlends>},
    {"image text input", "color", kColor},
    {"image", "mode", kOneOf<kModes>},
    {"image", "fill", kNumber},
    {"image", "fill-from", kOneOf<kFillOrigins>},
    {"text input", "text", kText},
    {"text input", "font-size min-font-size outline-width", kNumber},
    {"text input", "color-bottom outline shadow", kColor},
    {"text input", "shadow-offset", kPair},
    {"text input", "align", kOneOf<kAligns>},
    {"text input", "valign", kOneOf<kVerticalAligns>},
    {"text input", "wrap", kOneOf<kFlags>},
    {"input", "multiline", kOneOf<kFlags>},
    {"input", "placeholder-color", kColor},
    {"scroll", "direction", kOneOf<kDirections>},
    {"scroll", "margin", kNumber},
    {"skeleton", "play", kText},
    {"skeleton particles", "loop", kOneOf<kFlags>},
    {"particles", "burst rate duration end-scale drag", kNumber},
    {"particles", "auto", kOneOf<kFlags>},
    {"particles", "life speed angle spin start-size start-rot", kOneOrTwo},
    {"particles", "gravity fade", kPair},
    {"particles", "colors", kColors},
    {"clip skin", "name", kText},
    {"clip", "base", kText},
    {"clip", "length", kNumber},
    {"track", "node move turn scale alpha size color fill sprite active emit", kText},
    {"track", "stagger", kNumber},
};

// Here the element is the kind of node that a track moves, not the track itself.
constexpr std::initializer_list<Rule> kKeys = {
    {kNodes, "move size", kPair},       {kNodes, "turn alpha", kNumber},       {kNodes, "scale", kOneOrTwo},
    {kNodes, "active", kOneOf<kFlags>}, {"image text input", "color", kColor}, {"image", "fill", kNumber},
    {"image", "sprite", kText},         {"particles", "emit", kNumber},
};

const ValueType* Lookup(std::initializer_list<Rule> rules, std::string_view element,
                        std::string_view attribute) {
  // An initializer_list's iterators are plain pointers, and passing the list by value does not
  // copy its rules. The result therefore points into the static table and outlives this call.
  const Rule* found = std::ranges::find_if(rules, [&](const Rule& rule) {
    return HasWord(rule.attributes, attribute) && HasWord(rule.elements, element);
  });
  return found == rules.end() ? nullptr : &found->type;
}

}  // namespace

bool IsNodeKind(std::string_view element) {
  return HasWord(kNodes, element);
}

const ValueType* AttributeType(std::string_view element, std::string_view attribute) {
  return Lookup(kAttributes, element, attribute);
}

const ValueType* KeyType(std::string_view node, std::string_view property) {
  return Lookup(kKeys, node, property);
}

}  // namespace tavinore::assetbuild
