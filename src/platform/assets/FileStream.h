#pragma once

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/assets/Assets.h"

namespace tavinore {

// An existing file, open for reading. A file that cannot be opened is an AssetError.
class FileStream : public ByteStream {
 public:
  explicit FileStream(const std::filesystem::path& file);

  void Seek(std::uint64_t position) override;
  std::size_t Read(std::span<std::uint8_t> buffer) override;

  static std::string ReadAll(const std::filesystem::path& file);

 private:
  // Larger than the library's own, so that a bundle read a little at a time takes few system calls.
  static constexpr std::size_t kBufferSize = 64 << 10;

  std::unique_ptr<char[]> _buffer;  // Before the file, which uses it until it is closed.
  std::ifstream _file;
};

inline std::span<std::uint8_t> WritableBytes(std::string& text) {
  return {reinterpret_cast<std::uint8_t*>(text.data()), text.size()};
}

}  // namespace tavinore
