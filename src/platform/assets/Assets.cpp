/*
 * Serves the game's assets from one store, which is either the package or loose files. Reads go
 * through FromStore, which checks that the path exists and turns failures into errors that name
 * the asset. Sprites are kept for the run with only their header read at first; their pixels come
 * later, from DecodeAhead or straight from the store. Prepare spreads first loads over frames by
 * means of TimeSlice, and the state behind all this is one global State.
 */
#include "platform/assets/Assets.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <utility>

#include "platform/assets/DecodeAhead.h"
#include "platform/assets/LooseFiles.h"
#include "platform/assets/Package.h"
#include "platform/core/Global.h"

namespace tavinore::Assets {
namespace {

// Shares each frame's time among the loads that wait. They ask in the order in which they began to wait, so
// turning one away also turns away all behind it.
class TimeSlice {
 public:
  Seconds length = 10ms;
  bool ignored = false;

  bool HasRoom() {
    const auto now = std::chrono::steady_clock::now();
    // The first to ask in a frame is always let through and starts the clock. With 10ms, one who
    // asks 9ms later still gets in and one at 10ms does not. The check comes before the load, so a
    // long load can overrun the slice.
    if (_frame == Clock::FrameCount()) return ignored || now - _start < length;
    _frame = Clock::FrameCount();
    _start = now;
    return true;
  }

 private:
  // Matches no real frame, so the first call always opens a new slice.
  std::int64_t _frame = -1;
  std::chrono::steady_clock::time_point _start;
};

struct State {
  std::unique_ptr<AssetStore> store;
  // A map keeps its entries in place as it grows. The references from LoadSprite and the one
  // inside each sprite's decoder depend on that.
  std::map<std::string, Sprite, std::less<>> sprites;
  // Paths that have been read or have had their turn; Prepare lets them through without waiting.
  std::set<std::string, std::less<>> served;
  TimeSlice slice;
  std::int64_t lastFrameWithWaiting = -1;
  std::function<void(std::string)> damageListener;
  DecodeAhead ahead;  // After the store and the sprites, which it uses.
};

std::filesystem::path BesideExecutable(std::string_view name) {
  // For an executable /opt/game/tavinore and the name "package" this gives /opt/game/package.
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

// Runs `read` on the store, once that is known to hold `path`.
auto FromStore(std::string_view path, const auto& read) {
  // Exists is also false when no store is open, so the store can be dereferenced below.
  if (!Exists(path)) throw AssetError(fmt::format("There is no asset {}.", path));
  try {
    return read(*Global<State>().store);
  } catch (const PackageError& error) {
    // The listener is removed before it is called, so it hears of one damage only, even if it
    // reads assets itself.
    if (const auto listener = std::exchange(Global<State>().damageListener, nullptr)) listener(error.what());
    throw;
  } catch (const FormatError& error) {
    throw AssetError(fmt::format("The asset {} is unusable: {}.", path, error.what()));
  }
}

// The whole picture outlives a halved copy, for the copy that a view which pops in draws as it grows.
Bitmap Decode(const Sprite& sprite, bool halved) {
  if (std::optional<Bitmap> ready = Global<State>().ahead.Take(sprite, halved)) return std::move(*ready);
  // With nothing decoded ahead, the whole picture is read even when a halved one was asked for.
  return FromStore(sprite.path, [&](const AssetStore& store) { return ReadBitmap(store, sprite.path); });
}

}  // namespace

void Open(std::unique_ptr<AssetStore> store) {
  // Work done ahead uses the old store, so it is dropped before that store goes. Sprites already
  // loaded stay known and later decode from the new store.
  Global<State>().ahead.Forget();
  Global<State>().store = std::move(store);
}

void OpenPackage(std::string_view name, std::unique_ptr<DecryptionServices> decryption) {
  Open(std::make_unique<Package>(BesideExecutable("package"), name, std::move(decryption)));
}

void OpenUnbundled() {
  Open(std::make_unique<LooseFiles>(BesideExecutable("unbundled")));
}

void SetDamageListener(std::function<void(std::string)> listener) {
  Global<State>().damageListener = std::move(listener);
}

bool Exists(std::string_view path) {
  const auto& store = Global<State>().store;
  return store && store->Contains(path);
}

std::vector<std::string> List() {
  const auto& store = Global<State>().store;
  return store ? store->List() : std::vector<std::string>();
}

std::string ReadBytes(std::string_view path) {
  std::string bytes = FromStore(path, [&](const AssetStore& store) { return store.Read(path); });
  Global<State>().served.emplace(path);
  return bytes;
}

const Sprite& LoadSprite(std::string_view path) {
  auto& state = Global<State>();
  if (const auto known = state.sprites.find(path); known != state.sprites.end()) return known->second;
  // Read before the entry is made, so a failed read leaves no empty sprite behind to be found next
  // time.
  const SpriteHeader header =
      FromStore(path, [&](const AssetStore& store) { return store.ReadHeader(path); });
  const auto [left, top, right, bottom] = header.slice;
  state.served.emplace(path);
  // The entry is made first because the decoder captures its final address.
  Sprite& sprite = state.sprites[std::string(path)];
  const Vec2 pixelSize{static_cast<float>(header.pixelWidth), static_cast<float>(header.pixelHeight)};
  sprite = {std::string(path),
            {header.width, header.height},
            {left, top, right, bottom},
            pixelSize,
            [&sprite](bool halved) { return Decode(sprite, halved); }};
  // Four bytes a pixel: 512 by 256 asks for 524,288 bytes. The first factor is widened so that the
  // product is computed in size_t.
  state.ahead.Request(sprite, *state.store, std::size_t{header.pixelWidth} * header.pixelHeight * 4);
  return sprite;
}

std::filesystem::path Extract(std::string_view path, const std::filesystem::path& directory) {
  const std::string bytes = ReadBytes(path);
  std::filesystem::path copy = directory / std::filesystem::path(path).filename();
  // An error here is not checked, because a directory that could not be made shows up as a failed
  // write below.
  std::error_code shownByTheWrite;
  std::filesystem::create_directories(directory, shownByTheWrite);
  std::ofstream file(copy, std::ios::binary);
  file << bytes;
  // Closing flushes the last bytes, so the check after it also catches a disk that fills up at the
  // end.
  file.close();
  if (!file) throw AssetError(fmt::format("{} cannot be written.", copy.string()));
  return copy;
}

Task<> Prepare(std::string path) {
  if (Global<State>().served.contains(path)) co_return;
  co_await WaitUntil([asked = Clock::FrameCount()] {
    // The frame is compared first, so a load asking in its own first frame does not use up that
    // frame's slice.
    if (Clock::FrameCount() > asked && Global<State>().slice.HasRoom()) return true;
    Global<State>().lastFrameWithWaiting = Clock::FrameCount();
    return false;
  });
  // Marks the turn as had, whether or not the load that follows succeeds.
  Global<State>().served.insert(std::move(path));
}

bool AreLoadsWaiting() {
  return Global<State>().lastFrameWithWaiting == Clock::FrameCount();
}

void EndFrame() {
  Global<State>().ahead.EndFrame();
}

void SetTimeSlice(Seconds slice) {
  Global<State>().slice.length = slice;
}

void IgnoreTimeSlice() {
  // Loads still wait for the next frame, but then all of them get in.
  Global<State>().slice.ignored = true;
}

}  // namespace tavinore::Assets
