#pragma once

#include <set>
#include <string>
#include <vector>

#include "assetbuild/Element.h"
#include "assetbuild/Problems.h"
#include "assetbuild/Templates.h"

namespace tavinore::assetbuild {

// Checks a flattened view against the schema, checks what it refers to (sprites, bones, clips), and gives its
// sprites their full paths. Whatever is at fault is reported and taken out, so the rest of the view still
// loads. An empty attribute counts as not given, which lets a template leave one to its default.
class ViewLinker {
 public:
  ViewLinker(std::set<fs::path> sprites, Problems& problems)
      : _sprites(std::move(sprites)), _problems(problems) {}

  void Link(Element& node);

 private:
  void LinkAttributes(Element& element);
  void LinkAnimation(Element& animation, const Element& skeleton, std::set<std::string>& clips);
  void LinkTrack(Element& track, const Element& skeleton, bool inSkin);
  void LinkKeys(Element::Attribute& property, const std::vector<const Element*>& bones, bool inSkin) const;
  std::string SpritePath(const std::string& src, const std::string& where) const;

  template <typename Item>
  void KeepSound(std::vector<Item>& items, const auto& link);

  std::set<fs::path> _sprites;
  Problems& _problems;
};

}  // namespace tavinore::assetbuild
