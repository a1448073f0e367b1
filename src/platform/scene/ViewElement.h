#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace tavinore {

// A value in a view, read as the type its attribute needs. Whatever is malformed throws.
class ViewValue {
 public:
  explicit ViewValue(std::string_view text);

  std::string_view AsText() const { return _text; }
  float AsNumber() const;
  Vec2 AsPair() const;  // A lone number serves as both.
  bool AsFlag() const;
  Color AsColor() const { return Color::Parse(_text); }
  template <class T>
  T AsChoice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    for (const auto& [word, meaning] : choices) {
      if (word == _text) return meaning;
    }
    Reject("a known word");
  }
  // The parts between the separators, trimmed, without the empty ones.
  std::vector<ViewValue> Split(std::string_view separators = " \t\r\n") const;
  [[noreturn]] void Reject(std::string_view expected) const;

 private:
  std::string_view _text;
};

// An element of a view's XML.
struct ViewElement {
  std::string kind;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<ViewElement> children;

  static ViewElement Parse(std::string_view xml);

  std::optional<ViewValue> Get(std::string_view attribute) const;
  std::string String(std::string_view attribute) const;  // Untrimmed; empty when absent.
  float Number(std::string_view attribute, float otherwise) const;
  Vec2 Pair(std::string_view attribute, Vec2 otherwise) const;
  bool Flag(std::string_view attribute, bool otherwise) const;
  std::optional<Color> ColorOf(std::string_view attribute) const;
  // The first of the choices when absent.
  template <class T>
  T Choice(std::string_view attribute, std::initializer_list<std::pair<std::string_view, T>> choices) const {
    const auto value = Get(attribute);
    return value ? value->AsChoice(choices) : choices.begin()->second;
  }
};

}  // namespace tavinore
