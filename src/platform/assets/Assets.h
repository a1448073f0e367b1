#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/task/Task.h"

namespace tavinore {

struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The package itself is incomplete or damaged. The message is written for the player.
struct PackageError : AssetError {
  using AssetError::AssetError;
};

class AssetStore;

// The bytes of a bundle as it was built.
class ByteStream {
 public:
  virtual ~ByteStream() = default;
  virtual void Seek(std::uint64_t position) = 0;
  virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;  // How many bytes there were.
};

// The game's hook for reading bundles that are stored scrambled.
class DecryptionServices {
 public:
  struct BundleInfo {
    std::string name;
    std::filesystem::path path;
    std::uint8_t key = 0;
  };

  virtual ~DecryptionServices() = default;
  virtual std::uint64_t LoadFromFileOffset(const BundleInfo& bundle) = 0;
  virtual std::vector<std::uint8_t> LoadFromMemory(const BundleInfo& bundle) = 0;
  virtual std::unique_ptr<ByteStream> LoadFromStream(const BundleInfo& bundle) = 0;
  virtual std::size_t GetManagedReadBufferSize() = 0;
};

// The asset package. Assets are addressed by their full path, "Assets/AssetPackage/...". Whatever is missing
// or damaged throws an AssetError that says which.
namespace Assets {

// Opens the package of that name beside the executable.
void OpenPackage(std::string_view name, std::unique_ptr<DecryptionServices> decryption);
// Reads the built assets from their loose files instead.
void OpenUnbundled();
// Reads from any store, such as a test's own package.
void Open(std::unique_ptr<AssetStore> store);
// Damage inside a bundle shows only when that asset is read, perhaps by a caller that carries on without it.
// The listener hears of the first such damage, with the message for the player, before the read throws.
void SetDamageListener(std::function<void(std::string message)> listener);

bool Exists(std::string_view path);
std::vector<std::string> List();
std::string ReadBytes(std::string_view path);     // Not kept.
const Sprite& LoadSprite(std::string_view path);  // Kept for the run.
// Where a copy of the asset lies for other programs, such as a page for the browser.
std::filesystem::path Extract(std::string_view path, const std::filesystem::path& directory);

// The turn of a first load: the next frame whose time slice has room, in the order of asking. For a path that
// has had its turn it does not wait. Await it, then load.
Task<> Prepare(std::string path);
// Whether this frame has left a load waiting for its turn.
bool AreLoadsWaiting();
// Once a frame: gives the decoding ahead the room that the frame has made.
void EndFrame();
// The time a frame may spend on loads that were waiting; a frame always serves at least one.
void SetTimeSlice(Seconds slice);
// Scripted runs must not depend on the machine's speed: from now on every waiting load is served in the next
// frame.
void IgnoreTimeSlice();

}  // namespace Assets
}  // namespace tavinore
