#pragma once

#include <filesystem>
#include <map>

#include "platform/assets/AssetStore.h"

namespace tavinore {

// The unbundled output of the asset build, for development: no manifest, no scrambling, no checksums.
class LooseFiles : public AssetStore {
 public:
  explicit LooseFiles(const std::filesystem::path& folder);

  bool Contains(std::string_view path) const override { return _files.contains(path); }
  std::vector<std::string> List() const override;
  std::string Read(std::string_view path) const override;

 private:
  std::map<std::string, std::filesystem::path, std::less<>> _files;
};

}  // namespace tavinore
