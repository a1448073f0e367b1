// The package reader on a damaged manifest, bundle or stored sprite. It must refuse, or give the bytes that
// were built.

#include <fmt/format.h>

#include <algorithm>

#include "app/utils/Require.h"
#include "endurance/Dice.h"
#include "endurance/GamePackage.h"
#include "endurance/Trial.h"
#include "platform/assets/FileStream.h"
#include "support/TemporaryDirectory.h"

namespace tavinore::endurance {
namespace {

namespace fs = std::filesystem;

constexpr int kSpriteMutations = 20;

// The result can equal the input, as when zeros overwrite zeros or the same bit is flipped twice.
// Callers must therefore accept a text that still reads correctly.
std::string Scrambled(std::string bytes, Dice& dice) {
  // A cut at position 0 leaves nothing to index, so the loop also ends on an empty text.
  for (int count = dice.Between(1, 4); count > 0 && !bytes.empty(); --count) {
    // Headers are short, and decide the most.
    const std::size_t at =
        dice.IndexBelow(dice.OneIn(2) ? bytes.size() : std::min<std::size_t>(bytes.size(), 64));
    switch (dice.Between(0, 7)) {
      case 0: bytes.resize(at); break;
      case 1: bytes.insert(at, dice.Between(1, 8), '\0'); break;
      // Near the end fewer than four bytes are replaced, but four are still written: at position 8
      // of 10 the text grows to 12.
      case 2: bytes.replace(at, 4, 4, '\xFF'); break;
      case 3: bytes.replace(at, 4, 4, '\0'); break;
      // Four of the eight draws come here and flip a single bit, the damage that keeps the most of
      // the structure.
      default: bytes[at] = static_cast<char>(bytes[at] ^ (1 << dice.Between(0, 7)));
    }
  }
  return bytes;
}

// With a right checksum, or no damage would get past that.
std::string ScrambledManifest(const Manifest& manifest, Dice& dice) {
  std::string body = manifest.Serialize();
  // Serialize ends with the checksum, which is cut off so that only the body is damaged. The new
  // one is computed over the damaged body before it is appended.
  body.resize(body.size() - sizeof(std::uint32_t));
  BinaryWriter writer{Scrambled(body, dice)};
  writer(Checksum(writer.bytes));
  return writer.bytes;
}

// The manifest stays well formed and is serialized afterwards, so the reader meets wrong values
// rather than broken syntax. Both picks may hit the same asset, and the swap then changes nothing.
void ChangeEntry(ManifestBundle& bundle, Dice& dice) {
  ManifestAsset& asset = bundle.assets[dice.IndexBelow(bundle.assets.size())];
  ManifestAsset& other = bundle.assets[dice.IndexBelow(bundle.assets.size())];
  switch (dice.Between(0, 5)) {
    case 0: std::swap(asset.size, other.size); break;
    case 1: asset.size = dice.Pick(std::array{0U, asset.size + 1, ~0U}); break;
    case 2: bundle.key = static_cast<std::uint8_t>(dice.Between(0, 255)); break;
    case 3: bundle.method = static_cast<BundleMethod>(dice.Between(0, 2)); break;
    case 4: bundle.name = dice.Pick(std::array{"", "..", "../package/Config", "Config"}); break;
    default: asset.sprite = SpriteHeader{.width = -1, .pixelWidth = ~0U};
  }
}

// The bundle is the one that was built, so its paths and sprites are known to be right whatever
// the damaged manifest says. An asset that the damaged package does not list is passed over, but
// one that it does give must match byte for byte.
void ReadBundle(const fs::path& folder, const ManifestBundle& bundle) {
  const GamePackage sound;
  const GamePackage damaged(folder);
  for (const ManifestAsset& asset : bundle.assets) {
    if (!damaged.Contains(asset.path)) continue;
    Require(damaged.Read(asset.path) == sound.Read(asset.path), "damage passed unnoticed in " + asset.path);
    if (asset.sprite) damaged.ReadHeader(asset.path);
  }
}

void DecodeScrambled(const std::string& sprite, Dice& dice, Journal& journal) {
  // Each round starts again from the intact sprite, so damage does not pile up over the rounds.
  for (int i = 0; i < kSpriteMutations; ++i) {
    const std::string stored = Scrambled(sprite, dice);
    try {
      const SpriteHeader header = ReadSpriteHeader(stored);
      // The size_t factor comes first to widen the whole product: 65536 by 65536 pixels at four
      // bytes each would not fit in 32 bits.
      Require(DecodeSprite(stored).size() == std::size_t{4} * header.pixelWidth * header.pixelHeight,
              "the pixels do not fit the header");
      journal.Count("sprite: decoded");
    } catch (const FormatError&) {
      journal.Count("sprite: refused");
    }
  }
}

}  // namespace

void FuzzPackage(Trial& trial) {
  const std::string manifestName = fmt::format("{}{}", GamePackage::kName, Manifest::kExtension);
  const Manifest built = Manifest::Parse(FileStream::ReadAll(GamePackage::Folder() / manifestName));

  trial.ForEachCase([&](std::uint64_t seed) {
    const TemporaryDirectory copy;
    trial.Isolated([&] {
      Dice dice(seed);
      const std::size_t index = dice.IndexBelow(built.bundles.size());
      const ManifestBundle& bundle = built.bundles[index];
      Manifest manifest = built;
      // The seed's remainder by 3 chooses the damage: 0 alters an entry, 1 scrambles the
      // manifest's bytes, and 2 scrambles the bundle file. Seed 7, for one, scrambles the
      // manifest.
      if (seed % 3 == 0) ChangeEntry(manifest.bundles[index], dice);
      copy.Write(manifestName, seed % 3 == 1 ? ScrambledManifest(manifest, dice) : manifest.Serialize());
      // The files keep the names that were built, even if ChangeEntry has renamed the bundle in
      // the manifest.
      for (const ManifestBundle& each : built.bundles) {
        const fs::path file = GamePackage::Folder() / each.FileName();
        if (seed % 3 == 2 && &each == &bundle) {
          copy.Write(each.FileName(), Scrambled(FileStream::ReadAll(file), dice));
        } else {
          // Intact bundles are linked instead of copied. The damaged one is a file of its own, so
          // the real package is not written to.
          fs::create_symlink(file, copy.Path() / each.FileName());
        }
      }
      trial.Notes().Describe(bundle.FileName());

      try {
        ReadBundle(copy.Path(), bundle);
        trial.Notes().Count("package: read as built");
      } catch (const PackageError&) {
        trial.Notes().Count("package: refused");
      }
      if (const ManifestAsset asset = dice.Pick(bundle.assets); asset.sprite) {
        // The sprite comes from the intact package, so this part runs whether or not the damaged
        // one was refused.
        DecodeScrambled(GamePackage().Read(asset.path), dice, trial.Notes());
      }
    });
  });
}

}  // namespace tavinore::endurance
