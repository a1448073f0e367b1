/*
 * Turns a JSON text into a damaged one and describes the damage. Mostly the text is parsed, one to
 * three changes are made in the tree, one after the other, and the tree is written out again.
 * Otherwise the text is spoiled as a whole. The choices all come from the dice passed in, so the
 * same text and the same throws give the same result.
 */
#include "endurance/JsonMutation.h"

#include <fmt/format.h>

#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

namespace tavinore::endurance {
namespace {

using Value = nlohmann::json;
using Path = Value::json_pointer;
// Paths that differ only in their indices are of one kind, so a long list does not crowd out a lone member.
using PathsByKind = std::map<std::string, std::vector<Path>>;

constexpr std::int64_t kMostInt = std::numeric_limits<int>::max();
constexpr std::string_view kDigits = "0123456789";

void Collect(const Value& value, const Path& path, const std::string& kind, PathsByKind& paths) {
  paths[kind].push_back(path);
  if (!value.is_structured()) return;
  for (const auto& item : value.items()) {
    // An index adds only a slash to the kind. In {"a":[{"b":1},{"b":2}]} both members b are of the
    // kind "/a//b", and the six paths fall into four kinds.
    Collect(item.value(), path / item.key(), kind + "/" + (value.is_array() ? "" : item.key()), paths);
  }
}

Path AnyPath(const Value& root, Dice& dice) {
  PathsByKind paths;
  Collect(root, Path(), "", paths);
  // First a kind and then a path of that kind, each with equal chances. The root is a kind too, so
  // there is always something to pick.
  return dice.Pick(dice.Pick(paths).second);
}

std::int64_t OddNumber(std::int64_t old, Dice& dice) {
  // The remainder stays below 214,748,364,700, so that ten times as much still fits into 64 bits.
  const std::int64_t small = old % (kMostInt * 100);
  return dice.Pick(std::array<std::int64_t, 16>{
      0, 0, 1, -1, -small, small + 1, small - 1, small * 10, dice.Between(2, 100), 1'000'000, 1'000'000'000,
      kMostInt, kMostInt, kMostInt - 1, -kMostInt - 1,
      dice.Pick(std::array<std::int64_t, 3>{kMostInt + 1, 253'402'300'799,
                                            std::numeric_limits<std::int64_t>::max()})});
}

std::string OddText(std::string text, Dice& dice) {
  const std::size_t digit =
      text.empty() ? text.npos : text.find_first_of(kDigits, dice.IndexBelow(text.size()));
  if (digit != text.npos && !dice.OneIn(4)) {
    // The whole run of digits is replaced, even if the search began inside it: from offset 3 of
    // "400002,1", all of 400002 goes. If no other character comes before the run, npos + 1 wraps
    // round to 0.
    const std::size_t start = text.find_last_not_of(kDigits, digit) + 1;
    return text.replace(start, text.find_first_not_of(kDigits, digit) - start,
                        std::to_string(OddNumber(1, dice)));
  }
  return dice.Pick(std::array<std::string, 7>{"", ",", ";", "{0}{9}{", text + text, text + ";" + text,
                                              std::string(3000, 'W')});
}

void ChangeList(Value& list, Dice& dice) {
  // The list must not be empty, since IndexBelow divides by the size. MutateOnce deals with empty
  // values before it gets here.
  const std::size_t index = dice.IndexBelow(list.size());
  switch (dice.Between(0, 4)) {
    case 0: list.clear(); break;
    case 1: list.erase(index); break;
    case 2: list = Value::array({list[index]}); break;
    case 3: std::swap(list[index], list.front()); break;
    default: list.insert(list.end(), dice.OneIn(2) ? 1 : 50, Value(list[index]));
  }
}

std::string MutateOnce(Value& root, Dice& dice) {
  const Path path = AnyPath(root, dice);
  Value& value = root[path];
  if (!path.empty() && root[path.parent_pointer()].is_object() && dice.OneIn(12)) {
    root[path.parent_pointer()].erase(path.back());
    // The reference called value went with the erased member, so it must not be used any more.
    return path.to_string() + " is missing";
  }
  if (dice.OneIn(12)) {
    // The copy is made before the assignment, because the part picked may contain this value or
    // lie within it.
    value = Value(root[AnyPath(root, dice)]);
  } else if (dice.OneIn(12) || value.empty() || value.is_object()) {
    value = dice.Pick(
        std::array{Value(), Value(), Value::object(), Value::array(), Value(0.5), Value(1e300), Value("x")});
  } else if (value.is_boolean()) {
    value = !value.get<bool>();
  } else if (value.is_number()) {
    value = OddNumber(value.is_number_integer() ? value.get<std::int64_t>() : 1, dice);
  } else if (value.is_string()) {
    value = OddText(value.get<std::string>(), dice);
  } else {
    ChangeList(value, dice);
  }
  const std::string size = value.is_array() ? fmt::format("{} of ", value.size()) : "";
  return fmt::format("{} = {}{:.70}", path.to_string(), size, value.dump());
}

}  // namespace

Mutation MutateJson(const std::string& text, Dice& dice) {
  Value root = Value::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || dice.OneIn(25)) {
    if (dice.OneIn(3)) return {std::string(100'000, '['), "nested without end"};
    // The full length is possible too. Nothing is cut off then, but the added byte still makes the
    // text invalid UTF-8.
    const std::size_t length = dice.IndexBelow(text.size() + 1);
    return {text.substr(0, length) + "\xFF", fmt::format("cut off after {} bytes", length)};
  }
  std::vector<std::string> changes;
  // Half of the cases get one change, a third get two and a sixth get three. A later change works
  // on the result of the earlier ones and may hit the same place.
  for (int count = dice.Pick(std::array{1, 1, 1, 2, 2, 3}); count > 0; --count)
    changes.push_back(MutateOnce(root, dice));
  return {root.dump(), fmt::format("{}", fmt::join(changes, "; "))};
}

}  // namespace tavinore::endurance
