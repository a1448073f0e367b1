/*
 * Turns a package's table of contents into bytes and back. Serialize writes a magic number, then
 * each bundle with its asset count and assets, and last a checksum of all that. Parse verifies the
 * checksum before it interprets anything else, then reads bundles until no bytes are left, since
 * their number is not stored. The two directions must name the same fields in the same order.
 */
#include "platform/assets/Manifest.h"

#include <libdeflate.h>

namespace tavinore {
namespace {

constexpr std::uint32_t kMagic = 0x314B5054;  // "TPK1"

std::string_view WithoutChecksum(std::string_view bytes) {
  std::uint32_t checksum = 0;
  // Without this, the subtraction below would wrap around.
  if (bytes.size() < sizeof checksum) throw FormatError("it is empty");
  const std::string_view body = bytes.substr(0, bytes.size() - sizeof checksum);
  BinaryReader(bytes.substr(body.size()))(checksum);
  if (checksum != Checksum(body)) throw FormatError("its checksum is wrong");
  return body;
}

ManifestAsset ReadAsset(BinaryReader& reader) {
  ManifestAsset asset;
  std::uint8_t isSprite = 0;
  reader(asset.path, asset.size, asset.checksum, isSprite);
  if (isSprite != 0) asset.sprite = SpriteHeader::Read(reader);
  return asset;
}

ManifestBundle ReadBundle(BinaryReader& reader) {
  ManifestBundle bundle;
  // A count larger than the bytes can fill ends in the reader's FormatError; nothing is reserved
  // for it beforehand.
  std::uint32_t count = 0;
  reader(bundle.name, bundle.method, bundle.key, count);
  // The reader copies a raw byte into the enum, so a 2 would get this far.
  if (bundle.method > BundleMethod::Stream) throw FormatError("a bundle is stored in an unknown way");
  if (bundle.name.find('/') != std::string::npos) throw FormatError("a bundle lies outside the package");
  while (bundle.assets.size() < count) bundle.assets.push_back(ReadAsset(reader));
  return bundle;
}

}  // namespace

std::uint64_t ManifestBundle::FileSize() const {
  // With a key of 16 and assets of 100 and 50 bytes, a file-offset bundle takes 166 bytes and a
  // stream bundle 150.
  std::uint64_t size = method == BundleMethod::FileOffset ? key : 0;
  for (const ManifestAsset& asset : assets) size += asset.size;
  return size;
}

std::string Manifest::Serialize() const {
  BinaryWriter writer;
  writer(kMagic);
  for (const ManifestBundle& bundle : bundles) {
    writer(bundle.name, bundle.method, bundle.key, static_cast<std::uint32_t>(bundle.assets.size()));
    for (const ManifestAsset& asset : bundle.assets) {
      writer(asset.path, asset.size, asset.checksum, static_cast<std::uint8_t>(asset.sprite.has_value()));
      if (asset.sprite) asset.sprite->Write(writer);
    }
  }
  // Computed before it is appended, so it does not cover itself.
  writer(Checksum(writer.bytes));
  return writer.bytes;
}

Manifest Manifest::Parse(std::string_view bytes) {
  BinaryReader reader(WithoutChecksum(bytes));
  std::uint32_t magic = 0;
  reader(magic);
  if (magic != kMagic) throw FormatError("it was not made for this version of the game");
  Manifest manifest;
  while (!reader.Rest().empty()) manifest.bundles.push_back(ReadBundle(reader));
  return manifest;
}

std::uint32_t Checksum(std::string_view bytes, std::uint32_t carried) {
  return libdeflate_crc32(carried, bytes.data(), bytes.size());
}

}  // namespace tavinore
