/*
 * Stores a sprite's pixels behind a header and restores them. EncodeSprite replaces rows with
 * their differences, then compresses; DecodeSprite decompresses, then adds the rows up again. Both
 * readers go through ReadStart, so the magic number and the header's limits are checked before a
 * pixel buffer is sized from them.
 */
#include "platform/assets/SpriteFormat.h"

#include <zstd.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tavinore {
namespace {

constexpr std::uint32_t kMagic = 0x31525053;  // "SPR1"
constexpr int kCompressionLevel = 9;
constexpr std::size_t kBytesPerPixel = 4;

// The order here is the stored layout for both directions, in sprites and in the manifest alike,
// so changing it makes existing files unreadable.
void Transfer(auto& archive, auto& header) {
  archive(header.width, header.height, header.pixelWidth, header.pixelHeight);
  for (auto& border : header.slice) archive(border);
}

SpriteHeader ReadStart(BinaryReader& reader) {
  std::uint32_t magic = 0;
  reader(magic);
  if (magic != kMagic) throw FormatError("it is not a sprite");
  return SpriteHeader::Read(reader);
}

}  // namespace

void SpriteHeader::Write(BinaryWriter& writer) const {
  Transfer(writer, *this);
}

SpriteHeader SpriteHeader::Read(BinaryReader& reader) {
  SpriteHeader header;
  Transfer(reader, header);
  // The pixel limit also bounds what decoding allocates: 2040 x 2040 x 4 is 16,646,400 bytes.
  const auto isSide = [](float units, std::uint32_t pixels) {
    return std::isfinite(units) && units > 0 && pixels > 0 && pixels <= kMaxPixels;
  };
  const auto isBorder = [](float units) { return std::isfinite(units) && units >= 0; };
  if (!isSide(header.width, header.pixelWidth) || !isSide(header.height, header.pixelHeight) ||
      !std::ranges::all_of(header.slice, isBorder)) {
    throw FormatError("a sprite has an impossible size");
  }
  return header;
}

std::string EncodeSprite(const SpriteHeader& header, std::vector<std::uint8_t> pixels) {
  const std::size_t stride = header.pixelWidth * kBytesPerPixel;
  // Backwards, so that the row above still holds its original values when it is subtracted. Bytes
  // wrap: 3 under 5 is stored as 254. The first row stays as it is.
  for (std::size_t i = pixels.size(); i-- > stride;) pixels[i] -= pixels[i - stride];

  std::string packed(ZSTD_compressBound(pixels.size()), '\0');
  const std::size_t size =
      ZSTD_compress(packed.data(), packed.size(), pixels.data(), pixels.size(), kCompressionLevel);
  if (ZSTD_isError(size)) throw FormatError(ZSTD_getErrorName(size));

  BinaryWriter writer;
  writer(kMagic);
  header.Write(writer);
  return writer.bytes.append(packed, 0, size);
}

SpriteHeader ReadSpriteHeader(std::string_view stored) {
  BinaryReader reader(stored);
  return ReadStart(reader);
}

std::vector<std::uint8_t> DecodeSprite(std::string_view stored) {
  BinaryReader reader(stored);
  const SpriteHeader header = ReadStart(reader);
  const std::size_t stride = header.pixelWidth * kBytesPerPixel;
  std::vector<std::uint8_t> pixels(stride * header.pixelHeight);
  const std::string_view packed = reader.Rest();
  // An error code is a huge size, so this one comparison catches both failures and too few bytes.
  if (ZSTD_decompress(pixels.data(), pixels.size(), packed.data(), packed.size()) != pixels.size()) {
    throw FormatError("its pixels do not decode");
  }
  // Downwards, since each row needs the one above already restored: 254 plus 5 wraps back to 3.
  for (std::size_t y = 1; y < header.pixelHeight; ++y) {
    std::uint8_t* row = pixels.data() + y * stride;
    std::transform(row, row + stride, row - stride, row, std::plus<std::uint8_t>());
  }
  return pixels;
}

}  // namespace tavinore
