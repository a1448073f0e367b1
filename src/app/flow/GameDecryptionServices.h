#pragma once

#include <stdexcept>

#include "app/flow/BundleStream.h"
#include "platform/assets/Assets.h"

namespace tavinore {

// Tells the package's reader how to undo what the asset build's MixEncryption did to a bundle.
class GameDecryptionServices : public DecryptionServices {
 public:
  static constexpr std::uint64_t kFileOffset = 32;
  static constexpr std::size_t kReadBufferSize = 1024;

  std::uint64_t LoadFromFileOffset(const BundleInfo& /*bundle*/) override { return kFileOffset; }

  std::vector<std::uint8_t> LoadFromMemory(const BundleInfo& /*bundle*/) override {
    throw std::logic_error("Loading a whole bundle into memory is not implemented.");
  }

  std::unique_ptr<ByteStream> LoadFromStream(const BundleInfo& bundle) override {
    return std::make_unique<BundleStream>(bundle.path, bundle.key);
  }

  std::size_t GetManagedReadBufferSize() override { return kReadBufferSize; }
};

}  // namespace tavinore
