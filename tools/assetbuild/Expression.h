#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tavinore::assetbuild {

using Variables = std::map<std::string, std::string, std::less<>>;

// Replaces each {expression} in `text` by its value. A fault is a BuildError at `where`.
std::string Interpolate(std::string_view text, const Variables& variables, const std::string& where);

}  // namespace tavinore::assetbuild
