/*
 * Groups the assets into one bundle per folder and writes those that differ from what the previous
 * manifest describes. Unchanged bundles carry their old entry, with its method and key, into the
 * new manifest. The manifest is written after the bundles it lists, and stale files go last.
 */
#include "assetbuild/PackageWriter.h"

#include <algorithm>

#include "assetbuild/MixEncryption.h"
#include "platform/assets/Manifest.h"

namespace tavinore::assetbuild {
namespace {

struct Contents {
  std::vector<ManifestAsset> assets;
  std::string bytes;
};

std::map<std::string, Contents> GroupByFolder(const BuiltAssets& assets) {
  std::map<std::string, Contents> bundles;
  for (const auto& [path, asset] : assets) {
    // "ui/icons/a.png" goes to the bundle "ui_icons".
    std::string name = path.has_parent_path() ? path.parent_path().generic_string() : "Root";
    std::ranges::replace(name, '/', '_');
    Contents& contents = bundles[name];
    contents.assets.push_back({FullPath(path), static_cast<std::uint32_t>(asset.bytes.size()),
                               Checksum(asset.bytes), asset.sprite});
    // Bytes are joined in the order of the asset entries. The map is sorted, so equal input gives
    // an equal list to compare with the old one.
    contents.bytes += asset.bytes;
  }
  return bundles;
}

Manifest ReadPrevious(const fs::path& file) {
  try {
    return Manifest::Parse(TryReadFile(file).value_or(""));
  } catch (const FormatError&) {
    // Without a usable manifest, no old bundle is found and all are written anew.
    return {};
  }
}

}  // namespace

void WritePackage(const BuiltAssets& assets, const fs::path& folder, const std::string& name) {
  const fs::path manifestFile = fs::path(name).concat(Manifest::kExtension);
  const Manifest previous = ReadPrevious(folder / manifestFile);
  Manifest manifest;
  std::set<fs::path> files{manifestFile};

  for (auto& [bundleName, contents] : GroupByFolder(assets)) {
    const auto old = std::ranges::find(previous.bundles, bundleName, &ManifestBundle::name);
    std::error_code missing;
    // The error code keeps a missing bundle file from throwing; the size returned then matches no
    // real one, so the bundle is rewritten.
    if (old != previous.bundles.end() && old->assets == contents.assets &&
        fs::file_size(folder / old->FileName(), missing) == old->FileSize()) {
      manifest.bundles.push_back(*old);
    } else {
      // Were the build interrupted, the old manifest would vouch for a bundle that now has another key.
      fs::remove(folder / manifestFile);
      const auto scrambled = MixEncryption::Encrypt(std::move(contents.bytes));
      manifest.bundles.push_back({bundleName, scrambled.method, scrambled.key, std::move(contents.assets)});
      WriteFile(folder / manifest.bundles.back().FileName(), scrambled.bytes);
    }
    files.insert(manifest.bundles.back().FileName());
  }
  WriteFile(folder / manifestFile, manifest.Serialize());
  RemoveAllBut(folder, files);
}

}  // namespace tavinore::assetbuild
