#pragma once

#include <vector>

#include "assetbuild/Files.h"
#include "assetbuild/Problems.h"

namespace tavinore::assetbuild {

struct BuildFolders {
  fs::path sources;
  fs::path cache;
  fs::path output;                  // Receives unbundled/ and package/.
  std::vector<fs::path> generated;  // Trees of finished assets from other build steps, taken in as they are.
};

// Brings the unbundled assets and the package up to date with their sources, as far as those are sound.
Problems BuildAssets(const BuildFolders& folders);

}  // namespace tavinore::assetbuild
