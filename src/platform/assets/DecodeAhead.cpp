#include "platform/assets/DecodeAhead.h"

#include <algorithm>
#include <limits>

#include "platform/assets/AssetStore.h"
#include "platform/assets/SpriteFormat.h"
#include "platform/core/Clock.h"

namespace tavinore {
namespace {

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

void DecodeAhead::Request(const Sprite& sprite, const AssetStore& store, std::size_t bytes) {
  if (bytes > kMostHeldBytes) return;
  const std::int64_t frame = Clock::FrameCount();
  if (!_entries.try_emplace(&sprite, Entry{&store, sprite.path, frame, bytes}).second) return;
  // The latest view is the likeliest to be drawn next, so its sprites go first, in the order of loading.
  const auto older = [&](const Sprite* other) { return _entries.at(other).askedInFrame < frame; };
  _asked.insert(std::ranges::find_if(_asked, older), &sprite);
  Start(frame);
}

std::optional<Bitmap> DecodeAhead::Take(const Sprite& sprite, bool keep) {
  const auto found = _entries.find(&sprite);
  if (found == _entries.end()) return std::nullopt;
  Entry& entry = found->second;
  std::optional<Bitmap> bitmap;
  if (entry.stage == Stage::Kept) {
    bitmap = std::move(entry.kept);
  } else if (entry.stage == Stage::Queued) {
    try {
      bitmap = _decodings.Take(&sprite);
    } catch (...) {
      // Decoded again where it is drawn, which reports what fails.
    }
  }
  if (keep && bitmap) {
    entry.stage = Stage::Kept;
    entry.startedInFrame = Clock::FrameCount();
    entry.kept = *bitmap;
    return bitmap;
  }
  Erase(found);
  Start(Clock::FrameCount());
  return bitmap;
}

void DecodeAhead::EndFrame() {
  const std::int64_t frame = Clock::FrameCount();
  for (auto entry = _entries.begin(); entry != _entries.end();) {
    if (IsMade(*entry) && frame - entry->second.startedInFrame > kMostKeptFrames) {
      Erase(entry++);
    } else {
      ++entry;
    }
  }
  Start(frame);
}

void DecodeAhead::Forget() {
  _asked.clear();
  _decodings.ForgetAll();
  _entries.clear();
  _heldBytes = 0;
}

bool DecodeAhead::IsMade(const Entries::value_type& spriteAndEntry) const {
  const auto& [sprite, entry] = spriteAndEntry;
  return entry.stage == Stage::Kept || (entry.stage == Stage::Queued && _decodings.IsDone(sprite));
}

void DecodeAhead::Start(std::int64_t frame) {
  while (!_asked.empty() && frame - _entries.at(_asked.back()).askedInFrame > kKeptFrames) {
    Erase(_entries.find(_asked.back()));
  }
  // In their order: those after one that finds no room wait behind it.
  while (!_asked.empty() && MakeRoom(_entries.at(_asked.front()).bytes, frame)) {
    const auto found = _entries.find(_asked.front());
    Entry& entry = found->second;
    const auto decode = [store = entry.store, path = entry.path] { return ReadBitmap(*store, path); };
    if (!_decodings.Ask(found->first, decode)) {
      Erase(found);  // Without a worker, it is decoded when it is drawn.
      continue;
    }
    _asked.pop_front();
    _heldBytes += entry.bytes;
    entry.stage = Stage::Queued;
    entry.startedInFrame = frame;
  }
}

bool DecodeAhead::MakeRoom(std::size_t bytes, std::int64_t frame) {
  const auto madeIn = [this](const auto& spriteAndEntry) {
    return IsMade(spriteAndEntry) ? spriteAndEntry.second.startedInFrame
                                  : std::numeric_limits<std::int64_t>::max();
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

void DecodeAhead::Erase(Entries::iterator entry) {
  if (entry->second.stage == Stage::Asked) std::erase(_asked, entry->first);
  if (entry->second.stage != Stage::Asked) _heldBytes -= entry->second.bytes;
  if (entry->second.stage == Stage::Queued) _decodings.Forget(entry->first);
  _entries.erase(entry);
}

}  // namespace tavinore
