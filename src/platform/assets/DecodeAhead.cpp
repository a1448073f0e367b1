#include "platform/assets/DecodeAhead.h"

#include <algorithm>
#include <iterator>

#include "platform/assets/AssetStore.h"
#include "platform/assets/SpriteFormat.h"
#include "platform/core/Clock.h"

namespace tavinore {
namespace {

constexpr int kMostWorkers = 3;
// A view that is made is drawn within a frame or two.
constexpr std::int64_t kKeptFrames = 10;
constexpr std::size_t kMostHeldBytes = std::size_t{8} << 20;

}  // namespace

Bitmap ReadBitmap(const AssetStore& store, const std::string& path) {
  const std::string stored = store.Read(path);
  const SpriteHeader header = ReadSpriteHeader(stored);
  return {static_cast<int>(header.pixelWidth), static_cast<int>(header.pixelHeight), DecodeSprite(stored)};
}

DecodeAhead::~DecodeAhead() {
  for (std::jthread& worker : _workers) worker.request_stop();
  _workers.clear();
}

std::size_t DecodeAhead::MostWorkers() {
  return std::min<std::size_t>(kMostWorkers, std::max(1U, std::thread::hardware_concurrency() - 1));
}

void DecodeAhead::Request(const Sprite& sprite, const AssetStore& store, std::size_t bytes) {
  const std::lock_guard lock(_mutex);
  DropStaleLocked(Clock::FrameCount());
  if (_heldBytes + bytes > kMostHeldBytes) return;
  if (!_entries.try_emplace(&sprite, Entry{&store, sprite.path, Clock::FrameCount(), bytes}).second) return;
  _heldBytes += bytes;
  _waiting.push_back(&sprite);
  if (_workers.size() < _mostWorkers)
    _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  _changed.notify_one();
}

std::optional<Bitmap> DecodeAhead::Take(const Sprite& sprite) {
  std::unique_lock lock(_mutex);
  DropStaleLocked(Clock::FrameCount());
  const auto found = _entries.find(&sprite);
  if (found == _entries.end()) return std::nullopt;
  // Waiting in the queue would only be slower than decoding it here.
  if (found->second.stage == Stage::Waiting) std::erase(_waiting, &sprite);
  _changed.wait(lock, [&] { return found->second.stage != Stage::Decoding; });
  const bool fresh = Clock::FrameCount() - found->second.askedInFrame <= kKeptFrames;
  std::optional<Bitmap> bitmap;
  if (fresh && found->second.stage == Stage::Done) bitmap = std::move(found->second.bitmap);
  Erase(found);
  return bitmap;
}

void DecodeAhead::DropStale() {
  const std::lock_guard lock(_mutex);
  DropStaleLocked(Clock::FrameCount());
}

void DecodeAhead::Forget() {
  std::unique_lock lock(_mutex);
  _waiting.clear();
  _changed.wait(lock, [this] { return _decoding == 0; });
  _entries.clear();
  _heldBytes = 0;
}

void DecodeAhead::Work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); })) {
    Entry& entry = _entries.at(_waiting.front());
    _waiting.pop_front();
    entry.stage = Stage::Decoding;
    ++_decoding;
    lock.unlock();
    Stage outcome = Stage::Done;
    Bitmap bitmap;
    try {
      bitmap = ReadBitmap(*entry.store, entry.path);
    } catch (...) {
      outcome = Stage::Failed;
    }
    lock.lock();
    entry.bitmap = std::move(bitmap);
    entry.stage = outcome;
    --_decoding;
    _changed.notify_all();
  }
}

void DecodeAhead::DropStaleLocked(std::int64_t frame) {
  for (auto entry = _entries.begin(); entry != _entries.end();) {
    const auto next = std::next(entry);
    const Stage stage = entry->second.stage;
    if (stage != Stage::Decoding && frame - entry->second.askedInFrame > kKeptFrames) {
      if (stage == Stage::Waiting) std::erase(_waiting, entry->first);
      Erase(entry);
    }
    entry = next;
  }
}

void DecodeAhead::Erase(std::map<const Sprite*, Entry>::iterator entry) {
  _heldBytes -= entry->second.bytes;
  _entries.erase(entry);
}

}  // namespace tavinore
