#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/BinaryFormat.h"

namespace tavinore {

// What is known of a sprite without decoding it.
struct SpriteHeader {
  static constexpr std::uint32_t kMaxPixels = 2040;  // A side; with its padding it fits any GPU's texture.

  float width = 0;  // The native size, in canvas units.
  float height = 0;
  std::array<float, 4> slice{};  // Left, top, right, bottom.
  std::uint32_t pixelWidth = 0;
  std::uint32_t pixelHeight = 0;

  void Write(BinaryWriter& writer) const;
  static SpriteHeader Read(BinaryReader& reader);
  bool operator==(const SpriteHeader&) const = default;
};

// A stored sprite is its header, then its premultiplied RGBA rows, each as its difference from the row above,
// compressed with zstd. That is about as small as a PNG and decodes several times faster.
// The readers throw FormatError.
std::string EncodeSprite(const SpriteHeader& header, std::vector<std::uint8_t> pixels);
SpriteHeader ReadSpriteHeader(std::string_view stored);
std::vector<std::uint8_t> DecodeSprite(std::string_view stored);

// Among the unbundled assets, the stored form of NAME.png lies beside it as NAME.png.sprite.
inline constexpr std::string_view kStoredSpriteSuffix = ".sprite";

}  // namespace tavinore
