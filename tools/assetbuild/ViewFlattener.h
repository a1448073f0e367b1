#pragma once

#include <map>
#include <string>

#include "assetbuild/Problems.h"
#include "assetbuild/Templates.h"

namespace tavinore::assetbuild {

// Turns a view's source into one plain tree, with every <use>, <set> and style resolved, so that the game has
// nothing to look up when it loads a view. A part that cannot be resolved is reported and left out.
class ViewFlattener {
 public:
  // `views` lets a <use> name a member of a family.
  ViewFlattener(Templates& templates, const Instances& views, Problems& problems);

  Element Flatten(const Instance& view);

 private:
  void ResolveUses(Element& element, int nesting);
  Element Instantiate(Element use, int nesting);
  void ApplyStyles(Element& element);

  Templates& _templates;
  const Instances& _views;
  Problems& _problems;
  std::map<std::string, Element> _styles;
};

}  // namespace tavinore::assetbuild
