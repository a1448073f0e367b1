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

}  // namespace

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
  std::string bytes(location.asset->size, '\0');
  ReadInto(location, WritableBytes(bytes));
  return bytes;
}

void Package::ReadInto(const Location& location, std::span<std::uint8_t> bytes) const {
  const std::string_view read(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (ReadAt(location, bytes) != bytes.size() || Checksum(read) != location.asset->checksum) {
    Fail(location.bundle->FileName(), fmt::format("holds a damaged {}", location.asset->path));
  }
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

std::size_t Package::ReadAt(const Location& location, std::span<std::uint8_t> buffer) const {
  const ManifestBundle& bundle = *location.bundle;
  const DecryptionServices::BundleInfo info{bundle.name, _folder / bundle.FileName(), bundle.key};
  const bool isStream = bundle.method == BundleMethod::Stream;
  std::unique_ptr<ByteStream> stream;
  try {
    stream = isStream ? _decryption->LoadFromStream(info) : std::make_unique<FileStream>(info.path);
  } catch (const AssetError&) {
    Fail(bundle.FileName(), "cannot be opened");
  }
  stream->Seek(location.offset + (isStream ? 0 : _decryption->LoadFromFileOffset(info)));

  const std::size_t piece = isStream ? _decryption->GetManagedReadBufferSize() : buffer.size();
  std::size_t done = 0;
  while (done < buffer.size()) {
    const std::size_t count = stream->Read(buffer.subspan(done, std::min(piece, buffer.size() - done)));
    if (count == 0) break;
    done += count;
  }
  return done;
}

void Package::Fail(const std::string& fileName, std::string_view fault) const {
  throw PackageError(
      fmt::format("The game's package is incomplete or damaged: {} {}. Please install the game again.",
                  (_folder / fileName).string(), fault));
}

}  // namespace tavinore
