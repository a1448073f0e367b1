#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/SpriteFormat.h"

namespace tavinore {

// Where the built assets lie: in the package or in loose files. Read and ReadHeader take only paths that the
// store contains, and throw an AssetError or a FormatError on damage.
class AssetStore {
 public:
  virtual ~AssetStore() = default;

  virtual bool Contains(std::string_view path) const = 0;
  virtual std::vector<std::string> List() const = 0;  // Sorted.
  virtual std::string Read(std::string_view path) const = 0;
  // By default, taken from the start of the sprite's stored form.
  virtual SpriteHeader ReadHeader(std::string_view path) const { return ReadSpriteHeader(Read(path)); }

 protected:
  static std::vector<std::string> KeysOf(const auto& index) {
    std::vector<std::string> paths;
    paths.reserve(index.size());
    for (const auto& entry : index) paths.emplace_back(entry.first);
    return paths;
  }
};

}  // namespace tavinore
