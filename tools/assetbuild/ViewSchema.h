#pragma once

#include <string_view>

namespace tavinore::assetbuild {

// The form of an attribute's value, or of a key's in a track.
struct ValueType {
  std::string_view description;
  bool (*accepts)(std::string_view value);
};

// What docs/views.md allows, as tables.
bool IsNodeKind(std::string_view element);
// Null if the element has no such attribute.
const ValueType* AttributeType(std::string_view element, std::string_view attribute);
// Null if a track cannot key that property of such a node.
const ValueType* KeyType(std::string_view node, std::string_view property);

}  // namespace tavinore::assetbuild
