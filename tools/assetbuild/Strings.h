#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavinore::assetbuild {

std::string_view Trim(std::string_view text);
// The trimmed, non-empty parts between any of the separators.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " ");
bool HasWord(std::string_view words, std::string_view word);

std::optional<int> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

}  // namespace tavinore::assetbuild
