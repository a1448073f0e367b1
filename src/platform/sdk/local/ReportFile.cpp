/*
 * Turns a report into one line of JSON and appends it to a log in the data directory, renaming the
 * log first when the line would take it past the cap. The set of failing paths outlives the calls,
 * so a path is warned about again only after a write to it has succeeded.
 */
#include "platform/sdk/local/ReportFile.h"

#include <fstream>
#include <set>

#include "platform/core/Clock.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/json/Json.h"

namespace tavinore::ReportFile {
namespace {

constexpr std::size_t kLongestField = 8192;

// The files whose last write failed. A full disk is told once, not for every event.
struct Failing {
  std::set<std::filesystem::path> files;
};

}  // namespace

void Append(std::string_view name, std::initializer_list<Field> fields) {
  if (Device::DataDirectory().empty()) return;
  std::string line = "{\"time\":" + std::to_string(Clock::WallMilliseconds() / 1000);
  for (const auto& [key, value] : fields) {
    line.append(",\"").append(key).append("\":");
    Json::WriteString(line, value.substr(0, kLongestField));
  }
  line += "}\n";

  const std::filesystem::path path = Device::DataDirectory() / name;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // A missing file sets the error, so nothing is renamed. With 262,100 bytes on disk, a line of 44
  // bytes still fits and one of 45 does not.
  if (!error && size + line.size() > kSizeCap) std::filesystem::rename(path, path.string() + ".old", error);
  auto& failing = Global<Failing>().files;
  // The flush comes before the test, because a full disk may show only when the buffer is written
  // out.
  if (std::ofstream(path, std::ios::app) << line << std::flush) {
    failing.erase(path);
  } else if (failing.insert(path).second) {
    Log::Write(Log::Channel::Warning, "Cannot write " + path.string());
  }
}

}  // namespace tavinore::ReportFile
