#include "platform/assets/Package.h"

#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

#include "platform/assets/FileStream.h"
#include "platform/task/Async.h"

namespace tavinore {
namespace {

constexpr std::uint64_t kMaxManifestSize = 8 << 20;
constexpr std::size_t kMostThreads = 8;
// A file-offset bundle is read in pieces small enough to be still in the cache when they are checksummed.
constexpr std::size_t kFilePiece = 64 << 10;

}  // namespace

// One asset, read a piece at a time: from the decryption hook's stream in pieces of its buffer's size, or
// from the file in larger ones. Each piece is checksummed as it arrives.
class Package::AssetReader {
 public:
  AssetReader(const Package& package, const Location& location) : _package(package), _location(location) {
    const ManifestBundle& bundle = *location.bundle;
    DecryptionServices& hook = *package._decryption;
    const DecryptionServices::BundleInfo info{bundle.name, package._folder / bundle.FileName(), bundle.key};
    const bool isStream = bundle.method == BundleMethod::Stream;
    try {
      _stream = isStream ? hook.LoadFromStream(info) : std::make_unique<FileStream>(info.path);
    } catch (const AssetError&) {
      package.Fail(bundle.FileName(), "cannot be opened");
    }
    _stream->Seek(location.offset + (isStream ? 0 : hook.LoadFromFileOffset(info)));
    _pieceSize = std::min(isStream ? hook.GetManagedReadBufferSize() : kFilePiece, Size());
  }

  std::size_t Size() const { return _location.asset->size; }
  // The most that Next reads at once.
  std::size_t PieceSize() const { return _pieceSize; }
  std::size_t Done() const { return _done; }

  // Reads the next piece into the start of `room`; empty once the asset, or the file, has ended.
  std::string_view Next(std::span<std::uint8_t> room) {
    const std::size_t wanted = std::min({_pieceSize, room.size(), Size() - _done});
    if (wanted == 0) return {};
    const std::size_t count = _stream->Read(room.first(wanted));
    const std::string_view piece(reinterpret_cast<const char*>(room.data()), count);
    _checksum = Checksum(piece, _checksum);
    _done += count;
    return piece;
  }

  // Throws unless the whole asset was read, as it was built.
  void Finish() const {
    if (_done != Size() || _checksum != _location.asset->checksum) {
      _package.Fail(_location.bundle->FileName(), fmt::format("holds a damaged {}", _location.asset->path));
    }
  }

 private:
  const Package& _package;
  const Location& _location;
  std::unique_ptr<ByteStream> _stream;
  std::size_t _pieceSize = 0;
  std::size_t _done = 0;
  std::uint32_t _checksum = 0;
};

Package::Package(std::filesystem::path folder, std::string_view name,
                 std::unique_ptr<DecryptionServices> decryption)
    : _folder(std::move(folder)), _decryption(std::move(decryption)) {
  ReadManifest(std::string(name).append(Manifest::kExtension));
  for (const ManifestBundle& bundle : _manifest.bundles) {
    // This also bounds what a read allocates: no asset is larger than a file that exists.
    if (SizeOf(bundle.FileName()) != bundle.FileSize()) Fail(bundle.FileName(), "has the wrong length");
    std::uint64_t offset = 0;
    for (const ManifestAsset& asset : bundle.assets) {
      _index.emplace(asset.path, Location{&bundle, &asset, offset});
      offset += asset.size;
    }
  }
  CheckEveryAsset();
}

// The player waits for this at every start, so several threads share it. Each reads its assets into one
// buffer of its own: a fresh one for each would cost the system as much again.
void Package::CheckEveryAsset() const {
  const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, kMostThreads);
  const auto checkShare = [this, threads](std::size_t share) {
    std::vector<std::uint8_t> buffer;
    std::size_t number = 0;
    for (const auto& [path, location] : _index) {
      if (number++ % threads != share) continue;
      buffer.resize(location.asset->size);
      ReadInto(location, buffer);
    }
  };
  std::vector<std::future<void>> shares;
  for (std::size_t i = 0; i < threads; ++i) shares.push_back(Async([&checkShare, i] { checkShare(i); }));
  for (std::future<void>& share : shares) share.get();
}

std::string Package::Read(std::string_view path) const {
  return ReadChecked(_index.at(path));
}

std::string Package::ReadChecked(const Location& location) const {
  AssetReader reader(*this, location);
  // The pieces are added to a string that was not filled first, which would cost the largest assets as much
  // as reading them.
  const auto piece = std::make_unique_for_overwrite<std::uint8_t[]>(reader.PieceSize());
  std::string bytes;
  bytes.reserve(reader.Size());
  const std::span room(piece.get(), reader.PieceSize());
  for (std::string_view read = reader.Next(room); !read.empty(); read = reader.Next(room)) bytes.append(read);
  reader.Finish();
  return bytes;
}

void Package::ReadInto(const Location& location, std::span<std::uint8_t> bytes) const {
  AssetReader reader(*this, location);
  while (!reader.Next(bytes.subspan(reader.Done())).empty()) {
  }
  reader.Finish();
}

SpriteHeader Package::ReadHeader(std::string_view path) const {
  const std::optional<SpriteHeader>& header = _index.at(path).asset->sprite;
  if (!header) throw FormatError("it is not a sprite");
  return *header;
}

std::uint64_t Package::SizeOf(const std::string& fileName) const {
  std::error_code error;
  const std::uint64_t size = std::filesystem::file_size(_folder / fileName, error);
  if (error) Fail(fileName, "is missing");
  return size;
}

void Package::ReadManifest(const std::string& fileName) {
  if (SizeOf(fileName) > kMaxManifestSize) Fail(fileName, "is too large");
  try {
    _manifest = Manifest::Parse(FileStream::ReadAll(_folder / fileName));
  } catch (const FormatError& error) {
    Fail(fileName, fmt::format("is unusable ({})", error.what()));
  } catch (const AssetError&) {
    Fail(fileName, "cannot be opened");
  }
}

void Package::Fail(const std::string& fileName, std::string_view fault) const {
  throw PackageError(
      fmt::format("The game's package is incomplete or damaged: {} {}. Please install the game again.",
                  (_folder / fileName).string(), fault));
}

}  // namespace tavinore
