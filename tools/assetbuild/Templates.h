#pragma once

#include <map>
#include <string>
#include <vector>

#include "assetbuild/Element.h"
#include "assetbuild/Expression.h"
#include "assetbuild/Files.h"

namespace tavinore::assetbuild {

// A template with the values that make one output of it.
struct Instance {
  fs::path source;
  Variables variables;
  std::map<std::string, std::vector<Variables>> lists;  // For <repeat list="NAME">.
};

// Outputs by path.
using Instances = std::map<fs::path, Instance>;

// The template language that sprites and views share (docs/assets.md). Each source is parsed once. All paths
// are relative to the asset folder.
class Templates {
 public:
  static constexpr int kMaxNesting = 24;

  explicit Templates(fs::path folder) : _folder(std::move(folder)) {}

  // The path that a `src` attribute stands for.
  static fs::path PathOf(const std::string& src) { return ("Game" / fs::path(src)).lexically_normal(); }

  bool Exists(const fs::path& source) const { return fs::is_regular_file(_folder / source); }
  bool Declares(const fs::path& source, std::string_view variable);

  // What a source yields, named with its own extension: its variants, or else itself, or nothing if its name
  // starts with an underscore.
  Instances InstancesOf(const fs::path& source);

  Element Expand(const Instance& instance);

 private:
  struct Scope;

  const Element& Load(const fs::path& source);
  void ExpandChildren(const Element& parent, const Scope& scope, std::vector<Element>& output);
  void Repeat(const Element& repeat, const Scope& scope, std::vector<Element>& output);
  void Include(Element include, const Scope& scope, std::vector<Element>& output);

  fs::path _folder;
  std::map<fs::path, Element> _loaded;
};

}  // namespace tavinore::assetbuild
