#pragma once

#include "platform/assets/FileStream.h"

namespace tavinore {

// Reads a stream-scrambled bundle: XOR with the bundle's key restores each byte, wherever it lies in the
// file.
class BundleStream : public FileStream {
 public:
  BundleStream(const std::filesystem::path& file, std::uint8_t key) : FileStream(file), KEY(key) {}

  std::size_t Read(std::span<std::uint8_t> buffer) override {
    const std::size_t count = FileStream::Read(buffer);
    const std::uint8_t key = KEY;  // The bytes could alias the field, which would keep the loop byte by byte.
    for (std::uint8_t& byte : buffer.first(count)) byte ^= key;
    return count;
  }

  std::uint8_t KEY;
};

}  // namespace tavinore
