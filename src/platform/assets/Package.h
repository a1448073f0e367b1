#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "platform/assets/AssetStore.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Manifest.h"

namespace tavinore {

// Reads a package. Opening it checks the manifest and every asset, so that damage stops the game at its start
// and not in the middle of play. An asset is checked again when it is read, since the files may change under
// a running game. Whatever is wrong throws a PackageError.
class Package : public AssetStore {
 public:
  Package(std::filesystem::path folder, std::string_view name,
          std::unique_ptr<DecryptionServices> decryption);

  bool Contains(std::string_view path) const override { return _index.contains(path); }
  std::vector<std::string> List() const override { return KeysOf(_index); }
  std::string Read(std::string_view path) const override;
  SpriteHeader ReadHeader(std::string_view path) const override;

 private:
  struct Location {
    const ManifestBundle* bundle;
    const ManifestAsset* asset;
    std::uint64_t offset;
  };
  class AssetReader;

  std::uint64_t SizeOf(const std::string& fileName) const;
  void ReadManifest(const std::string& fileName);
  void CheckEveryAsset() const;
  std::string ReadChecked(const Location& location) const;
  // Fills the buffer, of the asset's size, and throws if that is not what was built.
  void ReadInto(const Location& location, std::span<std::uint8_t> bytes) const;
  [[noreturn]] void Fail(const std::string& fileName, std::string_view fault) const;

  std::filesystem::path _folder;
  std::unique_ptr<DecryptionServices> _decryption;
  Manifest _manifest;
  std::map<std::string_view, Location> _index;  // Points into the manifest.
};

}  // namespace tavinore
