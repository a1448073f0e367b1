/*
 * Expands templates into plain element trees: attributes are interpolated, <repeat>, <if> and
 * <include> are replaced by what they yield, and <vars> and <variant> are left out. InstancesOf
 * finds the outputs of a source by walking it in a mode that collects its <variant>s; Expand then
 * builds the content of one such instance. Both run through ExpandChildren, which calls itself
 * directly and through Repeat and Include, handing a Scope down. Parsed sources stay in `_loaded`
 * and are never modified, as each result is built from copies.
 */
#include "assetbuild/Templates.h"

#include <algorithm>

#include "assetbuild/Problems.h"
#include "assetbuild/Strings.h"

namespace tavinore::assetbuild {

// What one level of the expansion can see. `instance` is borrowed and supplies the lists, also
// inside includes; `nesting` counts the includes entered so far.
struct Templates::Scope {
  const Instance* instance;
  Variables variables;
  int nesting = 0;
  bool listingVariants = false;  // Yields the <variant>s in place of the content.
};

namespace {

constexpr int kMaxRepeats = 10000;

// The element without its children, its attributes interpolated.
Element Evaluated(const Element& source, const Variables& variables) {
  Element result{source.name, source.where, source.attributes, {}, source.text};
  for (auto& attribute : result.attributes)
    attribute.value = Interpolate(attribute.value, variables, source.where);
  return result;
}

Variables AsVariables(const Element& element) {
  Variables variables;
  for (const auto& attribute : element.attributes) variables[attribute.name] = attribute.value;
  return variables;
}

std::vector<Element::Attribute> Defaults(const Element& root) {
  std::vector<Element::Attribute> defaults;
  for (const Element& child : root.children) {
    if (child.name == "vars")
      defaults.insert(defaults.end(), child.attributes.begin(), child.attributes.end());
  }
  return defaults;
}

// Given values win over a file's defaults, and those over what it inherits. A default may use earlier ones.
Variables Bind(const Element& root, const Variables& given, Variables inherited = {}) {
  // All given values go in before the first default is computed. If the defaults are w and then h,
  // computed from w, a given w of 5 yields an h based on 5.
  for (const auto& [name, value] : given) inherited[name] = value;
  for (const auto& [name, value, where] : Defaults(root)) {
    if (!given.contains(name)) inherited[name] = Interpolate(value, inherited, where);
  }
  return inherited;
}

bool HoldsVariants(const Element& element) {
  return element.name == "variant" || std::ranges::any_of(element.children, HoldsVariants);
}

bool HoldsOnlyVariants(const Element& element) {
  // The check for children matters: all_of is true for none, so without it each childless element
  // would count as variants and vanish from the content.
  return element.name == "variant" ||
         (!element.children.empty() && std::ranges::all_of(element.children, HoldsOnlyVariants));
}

}  // namespace

bool Templates::Declares(const fs::path& source, std::string_view variable) {
  return std::ranges::count(Defaults(Load(source)), variable, &Element::Attribute::name) > 0;
}

Instances Templates::InstancesOf(const fs::path& source) {
  const Instance plain{source};
  const Element& root = Load(source);
  if (!HoldsVariants(root)) {
    // The underscore matters just for a source without variants; one that has them yields them
    // whatever its name is, and not itself.
    return source.filename().string().starts_with('_') ? Instances{} : Instances{{source, plain}};
  }

  Scope scope{.instance = &plain, .listingVariants = true};
  for (const auto& fallback : Defaults(root)) {
    // A default that needs a variant's own variables has no value yet; Expand reports the real faults.
    Problems().Attempt([&] {
      scope.variables[fallback.name] = Interpolate(fallback.value, scope.variables, fallback.where);
    });
  }
  std::vector<Element> variants;
  ExpandChildren(root, scope, variants);

  Instances instances;
  for (Element& variant : variants) {
    const std::string file = variant.Take("file");
    // The name is relative to the source's folder: for a source in Game/A, "../C/b" ends up in
    // Game/C, while "../../../b" normalizes to a path that starts with ".." and is refused.
    const fs::path output = (source.parent_path() / (file + source.extension().string())).lexically_normal();
    if (output.is_absolute() || *output.begin() == "..") {
      throw BuildError(variant.where, "the variant '{}' lies outside the package", file);
    }
    // With `file` taken out, the remaining attributes are the variant's variables. Expand binds
    // them as given values, so defaults that depend on them are computed then.
    if (!instances.emplace(output, Instance{source, AsVariables(variant)}).second) {
      throw BuildError(variant.where, "the variant '{}' is given twice", file);
    }
  }
  return instances;
}

Element Templates::Expand(const Instance& instance) {
  const Element& root = Load(instance.source);
  const Scope scope{&instance, Bind(root, instance.variables)};
  Element result = Evaluated(root, scope.variables);
  ExpandChildren(root, scope, result.children);
  return result;
}

const Element& Templates::Load(const fs::path& source) {
  if (const auto found = _loaded.find(source); found != _loaded.end()) return found->second;
  const fs::path file = _folder / source;
  // References into a std::map survive later insertions. Callers rely on that, since they hold a
  // root while nested includes load more sources.
  return _loaded.emplace(source, Element::Parse(ReadFile(file), file)).first->second;
}

void Templates::ExpandChildren(const Element& parent, const Scope& scope, std::vector<Element>& output) {
  for (const Element& child : parent.children) {
    if (child.name == "vars") {
      // The scope already holds the values of the root's <vars>, so nothing is left to emit for
      // them.
      if (HasWord("repeat if", parent.name))
        throw BuildError(child.where, "<vars> belongs directly under the root");
      continue;
    }
    // Listing follows just the branches that lead to a variant. Expanding skips those that hold
    // nothing else, such as a <repeat> around a single <variant>, which may need values that only
    // listing has.
    if (scope.listingVariants ? !HoldsVariants(child) : HoldsOnlyVariants(child)) continue;

    Element element = Evaluated(child, scope.variables);
    if (child.name == "repeat") {
      Repeat(child, scope, output);
    } else if (child.name == "if") {
      const std::string test = element.Require("test");
      // Blank text and any form of zero, such as "0.0", drop the content. Text that is not a
      // number keeps it, because an empty optional differs from 0.0.
      if (!Trim(test).empty() && ParseNumber(test) != 0.0) ExpandChildren(child, scope, output);
    } else if (child.name == "include") {
      Include(std::move(element), scope, output);
    } else {
      ExpandChildren(child, scope, element.children);
      output.push_back(std::move(element));
    }
  }
}

void Templates::Repeat(const Element& repeat, const Scope& scope, std::vector<Element>& output) {
  const Element header = Evaluated(repeat, scope.variables);
  std::vector<Variables> rounds;
  if (header.Find("list")) {
    const auto list = scope.instance->lists.find(header.Get("list"));
    if (list == scope.instance->lists.end())
      throw BuildError(repeat.where, "unknown list '{}'", header.Get("list"));
    rounds = list->second;
  } else {
    const auto count = ParseInteger(header.Require("count"));
    if (!count || *count < 0 || *count > kMaxRepeats) {
      throw BuildError(repeat.where, "the count \"{}\" is not a whole number from 0 to {}",
                       header.Get("count"), kMaxRepeats);
    }
    rounds.resize(*count);
  }

  // One scope serves all rounds, so a name set in one round stays until a later round sets it
  // again. The index counts from 0 and is set last, so it wins over a list value of the same name.
  Scope inner = scope;
  for (std::size_t i = 0; i < rounds.size(); ++i) {
    for (const auto& [name, value] : rounds[i]) inner.variables[name] = value;
    if (header.Find("var")) inner.variables[header.Get("var")] = std::to_string(i);
    ExpandChildren(repeat, inner, output);
  }
}

void Templates::Include(Element include, const Scope& scope, std::vector<Element>& output) {
  const std::string src = include.Take("src");
  if (!Exists(PathOf(src))) throw BuildError(include.where, "missing include '{}'", src);
  // Depth is limited instead of tracking sources, so a file may include itself under an <if> that
  // ends the recursion in time.
  if (scope.nesting == kMaxNesting) throw BuildError(include.where, "'{}' includes itself", src);
  const Element& root = Load(PathOf(src));
  // The included root itself is not emitted, just its children. Its defaults hide the includer's
  // variables of the same name, so such a value has to be passed as an attribute of the <include>.
  ExpandChildren(root, {scope.instance, Bind(root, AsVariables(include), scope.variables), scope.nesting + 1},
                 output);
}

}  // namespace tavinore::assetbuild
