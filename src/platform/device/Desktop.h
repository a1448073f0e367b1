#pragma once

#include <filesystem>
#include <string>

// The device services as a Linux desktop provides them. A port to another system replaces these.
namespace tavinore::Desktop {

// Throws std::runtime_error when the user has no home directory.
std::filesystem::path DataHome();
std::string Locale();
bool HasNetwork();
// A failure is logged.
void Open(std::string address);

}  // namespace tavinore::Desktop
