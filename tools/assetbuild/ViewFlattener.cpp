/*
 * Builds the single tree of a view: the template is expanded, each <use> is replaced by the
 * expanded view it names, and styles are filled in last. ResolveUses and Instantiate call each
 * other until no <use> is left, with `nesting` bounding the depth. The constructor reads the
 * shared styles once, and Flatten applies them to the finished tree.
 */
#include "assetbuild/ViewFlattener.h"

namespace tavinore::assetbuild {
namespace {

constexpr std::string_view kStyles = "Game/Common/UI/_styles.xml";

Element* FindBelow(Element& parent, const std::string& name) {
  for (Element& child : parent.children) {
    // The name of a clip or skin is not a node's name, so a <set> must not land on it or on its
    // tracks.
    if (child.name == "clip" || child.name == "skin") continue;
    if (child.Get("name") == name) return &child;
    if (Element* found = FindBelow(child, name)) return found;
  }
  return nullptr;
}

void ApplySet(Element set, Element& view) {
  const std::string name = set.Take("node");
  Element* node = FindBelow(view, name);
  if (!node) throw BuildError(set.where, "the view has no node '{}'", name);
  for (const auto& attribute : set.attributes) node->Set(attribute);
  for (Element& child : set.children) node->children.push_back(std::move(child));
}

}  // namespace

ViewFlattener::ViewFlattener(Templates& templates, const Instances& views, Problems& problems)
    : _templates(templates), _views(views), _problems(problems) {
  if (!_templates.Exists(kStyles)) return;
  _problems.Attempt([&] {
    for (Element& style : _templates.Expand({kStyles}).children) {
      const std::string name = style.Take("name");
      // Runs before the style is stored, so a style can build on those above it but not on itself
      // or later ones.
      ApplyStyles(style);
      if (!_styles.emplace(name, style).second)
        throw BuildError(style.where, "the style '{}' is given twice", name);
    }
  });
}

Element ViewFlattener::Flatten(const Instance& view) {
  Element root = _templates.Expand(view);
  ResolveUses(root, 0);
  // Styles fill in only what is missing, so they have to wait until uses and sets have given their
  // attributes, which may include `style` itself.
  ApplyStyles(root);
  return root;
}

void ViewFlattener::ResolveUses(Element& element, int nesting) {
  std::vector<Element> children;
  for (Element& child : element.children) {
    // Children come first, so the content of a <use> is already resolved when Instantiate moves it
    // into the view.
    if (_problems.Attempt([&] { ResolveUses(child, nesting); })) children.push_back(std::move(child));
  }
  element.children = std::move(children);
  if (element.name == "view") element.name = "node";
  if (element.name == "use") element = Instantiate(std::move(element), nesting);
}

Element ViewFlattener::Instantiate(Element use, int nesting) {
  const std::string src = use.Take("src");
  const fs::path path = Templates::PathOf(src);
  // A copy, as the variables below belong to this use alone.
  Instance instance = _views.contains(path) ? _views.at(path) : Instance{path};
  if (!_templates.Exists(instance.source)) throw BuildError(use.where, "missing view '{}'", src);
  if (nesting == Templates::kMaxNesting) throw BuildError(use.where, "'{}' uses itself", src);

  std::vector<Element::Attribute> overrides;
  for (const auto& attribute : use.attributes) {
    // If the source declares `width` but not `x`, then width="10" becomes a variable of the
    // template and x="5" an attribute of the resulting root.
    if (_templates.Declares(instance.source, attribute.name)) {
      instance.variables[attribute.name] = attribute.value;
    } else {
      overrides.push_back(attribute);
    }
  }
  Element view = _templates.Expand(instance);
  // Before resolving: a root that is itself a <use> passes them on.
  for (const auto& attribute : overrides) view.Set(attribute);
  ResolveUses(view, nesting + 1);

  // The view's own uses are resolved by now, so a <set> can also reach nodes that came from a
  // nested view.
  for (Element& child : use.children) {
    if (child.name == "set") {
      _problems.Attempt([&] { ApplySet(std::move(child), view); });
    } else {
      view.children.push_back(std::move(child));
    }
  }
  return view;
}

void ViewFlattener::ApplyStyles(Element& element) {
  for (Element& child : element.children) ApplyStyles(child);
  const Element::Attribute* given = element.Find("style");
  if (!given) return;
  // Taking the attribute out invalidates `given`, so its place is copied first.
  const std::string where = given->where;
  const std::string name = element.Take("style");
  if (const auto style = _styles.find(name); style != _styles.end()) {
    for (const auto& attribute : style->second.attributes) {
      // The element's own values win: with width 10, a style of width 20 and color red adds just
      // the color.
      if (!element.Find(attribute.name)) element.Set(attribute);
    }
  } else if (!name.empty()) {
    _problems.Add(BuildError(where, "unknown style '{}'", name));
  }
}

}  // namespace tavinore::assetbuild
