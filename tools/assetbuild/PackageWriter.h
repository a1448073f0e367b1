#pragma once

#include <string>

#include "assetbuild/Asset.h"

namespace tavinore::assetbuild {

// Makes `folder` the package `name`: a manifest and one bundle for each folder of assets. Bundles whose
// contents did not change are left alone.
void WritePackage(const BuiltAssets& assets, const fs::path& folder, const std::string& name);

}  // namespace tavinore::assetbuild
