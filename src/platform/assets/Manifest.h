#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/SpriteFormat.h"

namespace tavinore {

enum class BundleMethod : std::uint8_t { FileOffset, Stream };

struct ManifestAsset {
  std::string path;
  std::uint32_t size = 0;
  std::uint32_t checksum = 0;
  std::optional<SpriteHeader> sprite;

  bool operator==(const ManifestAsset&) const = default;
};

// Unscrambled, a bundle is the bytes of its assets, one after another.
struct ManifestBundle {
  std::string name;
  BundleMethod method = BundleMethod::FileOffset;
  std::uint8_t key = 0;  // A stream bundle's key, or the number of bytes that lead a file-offset bundle.
  std::vector<ManifestAsset> assets;

  std::string FileName() const { return name + ".bundle"; }
  std::uint64_t FileSize() const;
};

// The table of contents of a package, shared by the asset build that writes it and the game that reads it.
// The file ends in a checksum of itself.
struct Manifest {
  static constexpr std::string_view kExtension = ".manifest";

  std::vector<ManifestBundle> bundles;

  std::string Serialize() const;
  // Throws FormatError. Whatever the bytes claim, it allocates only in proportion to their length.
  static Manifest Parse(std::string_view bytes);
};

// CRC-32. The checksum of bytes that come in pieces carries that of the pieces before.
std::uint32_t Checksum(std::string_view bytes, std::uint32_t carried = 0);

}  // namespace tavinore
