#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "platform/prefs/Prefs.h"

// The store of a data directory that no game is using.
namespace tavinore::endurance::Saves {

using Store = std::map<std::string, Prefs::Value, std::less<>>;

inline constexpr std::int64_t kStartTime = 1'749'643'200;  // Wednesday 11 June 2025, noon in UTC.

// Throws if the file is damaged.
Store Read(const std::filesystem::path& directory);
void Write(const std::filesystem::path& directory, const Store& store);
// A player who is past the guides, has unlocked the tree event and can afford some props.
Store Veteran();

void RequireNothingSetAside(const Store& store);

}  // namespace tavinore::endurance::Saves
