#pragma once

#include <cstdint>
#include <string>

#include "platform/assets/Manifest.h"

namespace tavinore::assetbuild {

// Scrambles bundles so that they cannot be opened as they lie: by chance, either every byte is XORed with a
// key or the bundle is put behind leading zeros. It deters the curious and protects nothing.
class MixEncryption {
 public:
  // Always what the game's decryption hook reports.
  static constexpr std::uint8_t kFileOffset = 32;
  static constexpr int kMaxKey = 64;

  struct Result {
    BundleMethod method;
    std::uint8_t key;
    std::string bytes;
  };

  static Result Encrypt(std::string bundle);
};

}  // namespace tavinore::assetbuild
