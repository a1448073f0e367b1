/*
 * Converts between XML text and Element trees, with pugixml doing the parsing and printing. Parse
 * copies the whole pugixml document into plain values, so nothing points into it afterwards, and
 * notes the line of each node on the way. The accessors in between look attributes up by name and
 * rely on a name occurring once per element, which Import checks and Set preserves.
 */
#include "assetbuild/Element.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "assetbuild/Problems.h"

namespace tavinore::assetbuild {
namespace {

// Turns offsets, asked for in rising order, into FILE:LINE.
class LineCounter {
 public:
  LineCounter(std::string_view text, std::string file) : _text(text), _file(std::move(file)) {}

  std::string Where(std::ptrdiff_t offset) {
    for (; _offset < std::min(offset, std::ssize(_text)); ++_offset) {
      if (_text[_offset] == '\n') ++_line;
    }
    return fmt::format("{}:{}", _file, _line);
  }

 private:
  std::string_view _text;
  std::string _file;
  std::ptrdiff_t _offset = 0;
  int _line = 1;
};

Element Import(pugi::xml_node node, LineCounter& lines) {
  // The line is taken before the children are imported, which keeps the offsets rising as
  // LineCounter needs.
  Element element{.name = node.name(), .where = lines.Where(node.offset_debug()), .text = node.value()};
  for (const pugi::xml_attribute attribute : node.attributes()) {
    // pugixml itself lets a repeated attribute through.
    if (element.Find(attribute.name()))
      throw BuildError(element.where, "'{}' is given twice", attribute.name());
    // An attribute gets the line of its element's name, even if it is written further down.
    element.attributes.push_back({attribute.name(), attribute.value(), element.where});
  }
  for (const pugi::xml_node child : node.children()) element.children.push_back(Import(child, lines));
  return element;
}

void Export(const Element& element, pugi::xml_node parent) {
  // Plain text and CDATA both arrive without a name, and both leave as escaped text.
  if (element.name.empty()) {
    parent.append_child(pugi::node_pcdata).set_value(element.text.c_str());
    return;
  }
  pugi::xml_node node = parent.append_child(element.name.c_str());
  for (const auto& attribute : element.attributes) {
    node.append_attribute(attribute.name.c_str()).set_value(attribute.value.c_str());
  }
  for (const Element& child : element.children) Export(child, node);
}

}  // namespace

// The pointer goes into the attributes vector, so Set and Take can invalidate it.
const Element::Attribute* Element::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

std::string Element::Get(std::string_view attribute, std::string_view fallback) const {
  const Attribute* found = Find(attribute);
  return found ? found->value : std::string(fallback);
}

std::string Element::Require(std::string_view attribute) const {
  const Attribute* found = Find(attribute);
  if (!found) throw BuildError(where, "<{}> needs '{}'", name, attribute);
  return found->value;
}

std::string Element::Take(std::string_view attribute) {
  std::string value = Require(attribute);
  std::erase_if(attributes, [&](const Attribute& each) { return each.name == attribute; });
  return value;
}

void Element::Set(const Attribute& attribute) {
  const auto found = std::ranges::find(attributes, attribute.name, &Attribute::name);
  // A known attribute is replaced in place and keeps its position; its `where` becomes that of the
  // new value.
  if (found == attributes.end()) {
    attributes.push_back(attribute);
  } else {
    *found = attribute;
  }
}

Element Element::Parse(std::string_view xml, const std::string& file) {
  LineCounter lines(xml, file);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw BuildError(lines.Where(result.offset), "{}", result.description());
  return Import(document.document_element(), lines);
}

std::string Element::ToXml() const {
  pugi::xml_document document;
  Export(*this, document);
  std::ostringstream xml;
  document.save(xml, " ", pugi::format_indent | pugi::format_no_declaration);
  return std::move(xml).str();
}

}  // namespace tavinore::assetbuild
