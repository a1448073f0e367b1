#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// Makes a record mappable: the listed fields are its JSON members, in this order and under these names.
#define JSON_FIELDS(...)                                       \
  static constexpr std::string_view kJsonNames = #__VA_ARGS__; \
  auto JsonFields() {                                          \
    return std::tie(__VA_ARGS__);                              \
  }                                                            \
  auto JsonFields() const {                                    \
    return std::tie(__VA_ARGS__);                              \
  }

// The object mapper. Fields are bools, integers, enumerations, strings, records, and vectors or optionals
// (null when empty) of these. Writing is compact and ASCII. Reading skips members that a record does not
// declare, leaves fields without a member as constructed, and throws Json::Error for everything else.
namespace tavinore::Json {

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An object whose member names are integers, in the order of their first entry.
using IntMap = std::vector<std::pair<int, int>>;

// One value of a parsed text, valid during the call of Visit.
class Value {
 public:
  static void Visit(std::string_view text, const std::function<void(Value)>& visitor);

  bool IsNull() const;
  bool Bool() const;
  std::int64_t Integer() const;
  int Int() const;
  std::string String() const;  // Null reads as the empty text.
  IntMap Map() const;
  std::size_t ArraySize() const;
  Value Element(std::size_t index) const;
  std::optional<Value> Member(std::string_view name) const;

 private:
  explicit Value(const void* node) : _node(node) {}
  const void* _node;
};

void WriteString(std::string& out, std::string_view text);
void WriteInteger(std::string& out, std::int64_t value);
void WriteMap(std::string& out, const IntMap& map);

namespace detail {
// Takes the first name off the text that JSON_FIELDS made.
std::string_view TakeName(std::string_view& names);
[[noreturn]] void RethrowInside(std::string_view place, const Error& error);
}  // namespace detail

template <class T>
void Write(std::string& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    WriteInteger(out, static_cast<std::int64_t>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    WriteString(out, value);
  } else if constexpr (std::is_same_v<T, IntMap>) {
    WriteMap(out, value);
  } else if constexpr (requires { value.JsonFields(); }) {
    std::string_view names = T::kJsonNames;
    char opener = '{';
    const auto member = [&](const auto& field) {
      out += std::exchange(opener, ',');
      out.append("\"").append(detail::TakeName(names)).append("\":");
      Write(out, field);
    };
    std::apply([&](const auto&... fields) { (member(fields), ...); }, value.JsonFields());
    out += '}';
  } else if constexpr (requires { value.has_value(); }) {
    if (value) return Write(out, *value);
    out += "null";
  } else {
    out += '[';
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i > 0) out += ',';
      Write(out, value[i]);
    }
    out += ']';
  }
}

template <class T>
void Read(Value json, T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    value = json.Bool();
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    value = json.Integer();
  } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
    value = static_cast<T>(json.Int());
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = json.String();
  } else if constexpr (std::is_same_v<T, IntMap>) {
    value = json.Map();
  } else if constexpr (requires { value.JsonFields(); }) {
    std::string_view names = T::kJsonNames;
    const auto member = [&](auto& field) {
      const std::string_view name = detail::TakeName(names);
      const std::optional<Value> found = json.Member(name);
      try {
        if (found) Read(*found, field);
      } catch (const Error& error) {
        detail::RethrowInside(name, error);
      }
    };
    std::apply([&](auto&... fields) { (member(fields), ...); }, value.JsonFields());
  } else if constexpr (requires { value.has_value(); }) {
    value.reset();
    if (!json.IsNull()) Read(json, value.emplace());
  } else {
    value.assign(json.ArraySize(), {});
    for (std::size_t i = 0; i < value.size(); ++i) {
      try {
        Read(json.Element(i), value[i]);
      } catch (const Error& error) {
        detail::RethrowInside("row " + std::to_string(i + 1), error);
      }
    }
  }
}

template <class T>
std::string ToJson(const T& value) {
  std::string out;
  Write(out, value);
  return out;
}

template <class T>
T ToObject(std::string_view text) {
  T value{};
  Value::Visit(text, [&value](Value json) { Read(json, value); });
  return value;
}

}  // namespace tavinore::Json
