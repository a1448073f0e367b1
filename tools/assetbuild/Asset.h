#pragma once

#include <map>
#include <optional>
#include <string>

#include "assetbuild/Files.h"
#include "platform/assets/SpriteFormat.h"

namespace tavinore::assetbuild {

// A finished asset, as the package stores it.
struct Asset {
  std::string bytes;
  std::optional<SpriteHeader> sprite;
};

// By path, relative to the package's root.
using BuiltAssets = std::map<fs::path, Asset>;

// The path by which the game asks for an asset.
inline std::string FullPath(const fs::path& path) {
  return "Assets/AssetPackage/" + path.generic_string();
}

}  // namespace tavinore::assetbuild
