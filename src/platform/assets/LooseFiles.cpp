#include "platform/assets/LooseFiles.h"

#include "platform/assets/FileStream.h"

namespace tavinore {

LooseFiles::LooseFiles(const std::filesystem::path& folder) {
  if (!is_directory(folder))
    throw AssetError("The unbundled assets are missing: there is no " + folder.string() + ".");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::filesystem::path path = entry.path().lexically_relative(folder);
    // A PNG is there for people to look at; the game reads the stored form beside it.
    if (!entry.is_regular_file() || path.extension() == ".png") continue;
    if (path.extension() == kStoredSpriteSuffix) path.replace_extension();
    _files.emplace(path.generic_string(), entry.path());
  }
}

std::vector<std::string> LooseFiles::List() const {
  return KeysOf(_files);
}

std::string LooseFiles::Read(std::string_view path) const {
  return FileStream::ReadAll(_files.find(path)->second);
}

}  // namespace tavinore
