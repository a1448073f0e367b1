#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

// Files in the data directory with one JSON object to a line. A full file becomes NAME.old, in place of the
// one before it, so a pair never takes more than twice the cap.
namespace tavinore::ReportFile {

inline constexpr std::uintmax_t kSizeCap = 256 * 1024;

using Field = std::pair<std::string_view, std::string_view>;

// Adds a line with the time and the fields, very long ones cut short. A failure is only a warning.
void Append(std::string_view name, std::initializer_list<Field> fields);

}  // namespace tavinore::ReportFile
