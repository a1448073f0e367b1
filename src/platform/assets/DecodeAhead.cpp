#include "platform/assets/DecodeAhead.h"

#include <algorithm>
#include <limits>

#include "platform/assets/AssetStore.h"
#include "platform/assets/SpriteFormat.h"
#include "platform/core/Clock.h"

namespace tavinore {
namespace {

constexpr int kMostWorkers = 3;
// A view that is made is drawn within a frame or two.
constexpr std::int64_t kKeptFrames = 10;
// What a view shows only at some turn of a game, such as the frost of a freeze, comes within a few minutes;
// what it has not drawn by then holds memory for nothing.
constexpr std::int64_t kMostKeptFrames = 7200;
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
  if (bytes > kMostHeldBytes) return;
  const std::lock_guard lock(_mutex);
  const std::int64_t frame = Clock::FrameCount();
  if (!_entries.try_emplace(&sprite, Entry{&store, sprite.path, frame, bytes}).second) return;
  // The latest view is the likeliest to be drawn next, so its sprites go first, in the order of loading.
  const auto older = [&](const Sprite* other) { return _entries.at(other).askedInFrame < frame; };
  _asked.insert(std::ranges::find_if(_asked, older), &sprite);
  StartLocked(frame);
}

std::optional<Bitmap> DecodeAhead::Take(const Sprite& sprite, bool keep) {
  std::unique_lock lock(_mutex);
  const auto found = _entries.find(&sprite);
  if (found == _entries.end()) return std::nullopt;
  // Waiting for room or for a worker would only be slower than decoding it here.
  if (found->second.stage == Stage::Asked) std::erase(_asked, &sprite);
  if (found->second.stage == Stage::Waiting) std::erase(_waiting, &sprite);
  _changed.wait(lock, [&] { return found->second.stage != Stage::Decoding; });
  Entry& entry = found->second;
  if (keep && entry.stage == Stage::Done) {
    entry.startedInFrame = Clock::FrameCount();
    return entry.bitmap;
  }
  std::optional<Bitmap> bitmap;
  if (entry.stage == Stage::Done) bitmap = std::move(entry.bitmap);
  Erase(found);
  StartLocked(Clock::FrameCount());
  return bitmap;
}

void DecodeAhead::EndFrame() {
  const std::lock_guard lock(_mutex);
  const std::int64_t frame = Clock::FrameCount();
  std::erase_if(_entries, [&](const auto& spriteAndEntry) {
    const Entry& entry = spriteAndEntry.second;
    if (!entry.IsMade() || frame - entry.startedInFrame <= kMostKeptFrames) return false;
    _heldBytes -= entry.bytes;
    return true;
  });
  StartLocked(frame);
}

void DecodeAhead::Forget() {
  std::unique_lock lock(_mutex);
  _asked.clear();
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

void DecodeAhead::StartLocked(std::int64_t frame) {
  while (!_asked.empty() && frame - _entries.at(_asked.back()).askedInFrame > kKeptFrames) {
    Erase(_entries.find(_asked.back()));
    _asked.pop_back();
  }
  // In their order: those after one that finds no room wait behind it.
  while (!_asked.empty() && MakeRoomLocked(_entries.at(_asked.front()).bytes, frame)) {
    Entry& entry = _entries.at(_asked.front());
    _heldBytes += entry.bytes;
    entry.stage = Stage::Waiting;
    entry.startedInFrame = frame;
    _waiting.push_back(_asked.front());
    _asked.pop_front();
    if (_workers.size() < _mostWorkers)
      _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    _changed.notify_one();
  }
}

bool DecodeAhead::MakeRoomLocked(std::size_t bytes, std::int64_t frame) {
  const auto madeIn = [](const auto& spriteAndEntry) {
    const Entry& entry = spriteAndEntry.second;
    return entry.IsMade() ? entry.startedInFrame : std::numeric_limits<std::int64_t>::max();
  };
  // What is being made, and what the next frames may draw, keeps its room; nothing goes unless enough can.
  const auto mayGo = [&](const auto& spriteAndEntry) { return frame - madeIn(spriteAndEntry) > kKeptFrames; };
  std::size_t free = kMostHeldBytes - _heldBytes;
  for (const auto& spriteAndEntry : _entries) {
    if (mayGo(spriteAndEntry)) free += spriteAndEntry.second.bytes;
  }
  if (free < bytes) return false;
  while (_heldBytes + bytes > kMostHeldBytes) Erase(std::ranges::min_element(_entries, {}, madeIn));
  return true;
}

void DecodeAhead::Erase(std::map<const Sprite*, Entry>::iterator entry) {
  if (entry->second.stage != Stage::Asked) _heldBytes -= entry->second.bytes;
  _entries.erase(entry);
}

}  // namespace tavinore
