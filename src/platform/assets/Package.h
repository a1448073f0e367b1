#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "platform/assets/AssetStore.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Manifest.h"

namespace tavinore {

// Reads a package. Opening it checks the manifest and the length of every bundle but reads no bundle; each
// asset is checked against its checksum when it is read. Whatever is wrong throws a PackageError.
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

  std::uint64_t SizeOf(const std::string& fileName) const;
  void ReadManifest(const std::string& fileName);
  std::size_t ReadAt(const Location& location, std::span<std::uint8_t> buffer) const;
  [[noreturn]] void Fail(const std::string& fileName, std::string_view fault) const;

  std::filesystem::path _folder;
  std::unique_ptr<DecryptionServices> _decryption;
  Manifest _manifest;
  std::map<std::string_view, Location> _index;  // Points into the manifest.
};

}  // namespace tavinore
