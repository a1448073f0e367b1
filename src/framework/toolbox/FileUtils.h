#pragma once

#include <filesystem>
#include <string>

#include "platform/task/Task.h"

namespace tavinore::inline Framework {

// Whole files and directories. A file error throws std::runtime_error, or fails the task with it.
class FileUtils {
 public:
  // 32 lower-case hexadecimal digits; empty when there is no such file.
  static std::string GetMD5(const std::filesystem::path& path);
  // Leaves an empty directory there, whether or not there was one.
  static void ReClearDirectory(const std::filesystem::path& path);

  // The text in UTF-8, which the file is taken to be unless a byte-order mark says otherwise.
  static Task<std::string> ReadFileAsync(std::filesystem::path filePath);
  // Without a byte-order mark. The write is finished even if the task is cancelled or the game ends.
  static Task<> WriteFileAsync(std::filesystem::path filePath, std::string data);
};

}  // namespace tavinore::inline Framework
