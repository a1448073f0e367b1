#pragma once

#include <map>
#include <string>

#include "app/flow/GameDecryptionServices.h"
#include "platform/assets/Package.h"

namespace tavinore::endurance {

// The game's package, or a copy of it in another folder, in which assets can be given other bytes.
class GamePackage : public Package {
 public:
  static constexpr std::string_view kName = "Tavinore";

  static std::filesystem::path Folder() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("package");
  }

  explicit GamePackage(const std::filesystem::path& folder = Folder())
      : Package(folder, kName, std::make_unique<GameDecryptionServices>()) {}

  void Replace(const std::string& path, const std::string& bytes) { _replaced[path] = bytes; }

  std::string Read(std::string_view path) const override {
    const auto replaced = _replaced.find(path);
    return replaced == _replaced.end() ? Package::Read(path) : replaced->second;
  }

 private:
  std::map<std::string, std::string, std::less<>> _replaced;
};

}  // namespace tavinore::endurance
