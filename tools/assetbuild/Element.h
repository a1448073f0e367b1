#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavinore::assetbuild {

// An XML tree as a plain value. Elements and attributes remember the FILE:LINE they were written at, so that
// a fault can be traced to its source after templates and includes have moved them.
struct Element {
  struct Attribute {
    std::string name;
    std::string value;
    std::string where;
  };

  std::string name;  // Empty for character data, which is in `text`.
  std::string where;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  std::string text;

  const Attribute* Find(std::string_view attribute) const;
  std::string Get(std::string_view attribute, std::string_view fallback = {}) const;
  std::string Require(std::string_view attribute) const;
  // Removes the attribute, which must be there, and returns its value.
  std::string Take(std::string_view attribute);
  void Set(const Attribute& attribute);

  static Element Parse(std::string_view xml, const std::string& file);
  std::string ToXml() const;
};

}  // namespace tavinore::assetbuild
