/*
 * Writes a test's own sources to a temporary folder, builds them and opens the package that
 * results. Source comes before Build, and Build before OpenPackage, as each reads what the last
 * left in the folder.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "app/flow/GameDecryptionServices.h"
#include "assetbuild/AssetBuild.h"
#include "platform/assets/Package.h"
#include "platform/core/Global.h"
#include "support/TemporaryDirectory.h"

namespace tavinore::assetbuild {

// A folder of sources of the test's own, and the asset build to run on it.
class AssetFixture : public testing::Test {
 protected:
  void TearDown() override {
    Tasks::CancelAll();
    DestroyGlobals();
  }

  void Source(const std::string& path, std::string_view text) const {
    WriteFile(folder / "sources" / path, text);
  }

  std::set<std::string> Build() const {
    return BuildAssets({folder / "sources", folder / "cache", folder}).Messages();
  }

  std::unique_ptr<Package> OpenPackage() const {
    return std::make_unique<Package>(folder / "package", "Tavinore",
                                     std::make_unique<GameDecryptionServices>());
  }

  TemporaryDirectory temporary;
  // Refers into the member above, which must stay declared first so that it is constructed first.
  const fs::path& folder = temporary.Path();
};

}  // namespace tavinore::assetbuild
