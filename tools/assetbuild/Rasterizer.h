#pragma once

#include <string>
#include <vector>

#include "assetbuild/Asset.h"
#include "assetbuild/Element.h"
#include "assetbuild/Problems.h"

namespace tavinore::assetbuild {

// Draws sprites with rsvg-convert, on every core. The expanded SVG of each drawn sprite stays in the cache
// folder, and a sprite is drawn again only when that text differs, which covers its includes and variables
// too.
class Rasterizer {
 public:
  Rasterizer(fs::path cache, fs::path unbundled)
      : _cache(std::move(cache)), _unbundled(std::move(unbundled)) {}

  // `path` is the sprite's, NAME.png.
  void Add(const fs::path& path, Element svg);
  // Leaves each sprite among the unbundled assets, as a PNG and in its stored form, and returns the stored
  // forms.
  BuiltAssets Run(Problems& problems);

 private:
  struct Job {
    fs::path path;
    fs::path cached;
    std::string where;
    std::string svg;
    SpriteHeader header;
  };

  std::string Draw(const Job& job) const;

  fs::path _cache;
  fs::path _unbundled;
  std::vector<Job> _jobs;
};

}  // namespace tavinore::assetbuild
