/*
 * Reads, writes, lists and prunes files for the build, so that unchanged files stay untouched and
 * listings come in a fixed order.
 */
#include "assetbuild/Files.h"

#include <algorithm>
#include <fstream>

#include "assetbuild/Problems.h"

namespace tavinore::assetbuild {

std::optional<std::string> TryReadFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  // An empty file reads as an empty string, which is distinct from the nullopt of a failure.
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

std::string ReadFile(const fs::path& file) {
  auto bytes = TryReadFile(file);
  if (!bytes) throw BuildError(file, "cannot be read");
  return *std::move(bytes);
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  // A missing file gives nullopt, which equals no bytes, so even an empty file gets created.
  if (TryReadFile(file) == bytes) return;
  fs::create_directories(file.parent_path());
  const fs::path partial = file.string() + ".part";
  std::ofstream stream(partial, std::ios::binary);
  stream << bytes;
  // Closing flushes, so the check below also sees late write errors, and a failed file is never
  // renamed into place.
  stream.close();
  if (!stream) throw BuildError(file, "cannot be written");
  fs::rename(partial, file);
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
  }
  // Directory iteration has no defined order.
  std::ranges::sort(files);
  return files;
}

void RemoveAllBut(const fs::path& folder, const std::set<fs::path>& kept) {
  for (const fs::path& file : FilesBelow(folder)) {
    // Folders that become empty stay.
    if (!kept.contains(file)) fs::remove(folder / file);
  }
}

}  // namespace tavinore::assetbuild
