#pragma once

#include <string>

#include "assetbuild/Problems.h"
#include "assetbuild/Templates.h"

namespace tavinore::assetbuild {

// The parts of the build that know the game's configuration. `folder` is the asset folder.

// One view for each shape of the two modes' shape tables.
Instances BlockGroupViews(const fs::path& folder, Problems& problems);

inline constexpr std::string_view kTextsFolder = "Config/Texts";
inline constexpr std::string_view kLocalizationFile = "Config/LocalizationConf.json";

// The text files of all languages as one table, a row for each id.
std::string MergeTexts(const fs::path& folder, Problems& problems);

// Reports a JSON file that does not parse.
void CheckJson(const fs::path& file);

}  // namespace tavinore::assetbuild
