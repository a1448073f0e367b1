#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tavinore::assetbuild {

namespace fs = std::filesystem;

std::optional<std::string> TryReadFile(const fs::path& file);
std::string ReadFile(const fs::path& file);

// Replaces the file in one step, so that an interrupted build leaves no half of one, and only if it differs.
void WriteFile(const fs::path& file, std::string_view bytes);

// Every file below `folder`, relative to it and sorted. A missing folder has none.
std::vector<fs::path> FilesBelow(const fs::path& folder);

// Removes the files below `folder` other than `kept`, which are relative to it.
void RemoveAllBut(const fs::path& folder, const std::set<fs::path>& kept);

}  // namespace tavinore::assetbuild
