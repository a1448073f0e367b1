#include "platform/text/GlyphCache.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Global.h"

namespace tavinore::GlyphCache {
namespace {

constexpr float kSmallestSize = 4;
constexpr float kLargestSize = 384;
constexpr std::size_t kMostWorkers = 3;

struct Key {
  const Font* font = nullptr;
  std::uint32_t glyph = 0;
  Font::RasterStyle style;

  bool operator==(const Key&) const = default;
};

struct HashOfKey {
  std::size_t operator()(const Key& key) const noexcept {
    // Sizes are whole pixels below 512, outlines quarters of one, and shifts thirds.
    const float style = key.style.size + 512 * (key.style.shift * 3 + key.style.outline * 16);
    return (std::size_t{key.glyph} << 20) + static_cast<std::size_t>(style);
  }
};

// Makes the glyphs that a frame asks for on worker threads while the frame goes on, and in the frame's own
// thread whatever no worker has begun by the time it is needed.
class Workers {
 public:
  Workers() = default;
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers() {
    for (std::jthread& worker : _workers) worker.request_stop();
    _workers.clear();
  }

  void Ask(const Key& key) {
    const std::lock_guard lock(_mutex);
    if (!_jobs.try_emplace(key).second) return;
    _waiting.push_back(key);
    if (_workers.size() < MostWorkers()) {
      _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
    _changed.notify_one();
  }

  // Nothing when it was not asked for, no worker has begun it, or the worker failed.
  std::optional<Font::Raster> Take(const Key& key) {
    std::unique_lock lock(_mutex);
    const auto found = _jobs.find(key);
    if (found == _jobs.end()) return std::nullopt;
    if (!found->second.begun) {
      std::erase(_waiting, key);
      _jobs.erase(found);
      return std::nullopt;
    }
    _changed.wait(lock, [&] { return found->second.done; });
    std::optional<Font::Raster> raster = std::move(found->second.raster);
    _jobs.erase(found);
    return raster;
  }

 private:
  struct Job {
    bool begun = false;
    bool done = false;
    std::optional<Font::Raster> raster;
  };

  static std::size_t MostWorkers() {
    static const std::size_t most =
        std::min<std::size_t>(kMostWorkers, std::max(1U, std::thread::hardware_concurrency()) - 1);
    return most;
  }

  void Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); })) {
      const Key key = _waiting.front();
      _waiting.pop_front();
      Job& job = _jobs.at(key);
      job.begun = true;
      lock.unlock();
      std::optional<Font::Raster> raster;
      try {
        raster = key.font->Rasterise(key.glyph, key.style);
      } catch (...) {
        // Made again where it is needed, which reports what fails.
      }
      lock.lock();
      job.raster = std::move(raster);
      job.done = true;
      _changed.notify_all();
    }
  }

  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::unordered_map<Key, Job, HashOfKey> _jobs;
  std::deque<Key> _waiting;
  std::vector<std::jthread> _workers;  // Last, so that they stop before the rest goes.
};

struct State {
  std::unordered_map<Key, Picture, HashOfKey> pictures;
  Workers workers;
};

}  // namespace

float NearestSize(float pixels) {
  const float step = pixels < 48 ? 1.f : pixels < 96 ? 2.f : 4.f;
  return std::clamp(std::round(pixels / step) * step, kSmallestSize, kLargestSize);
}

const Picture* Ask(const Font& font, std::uint32_t glyph, const Font::RasterStyle& style) {
  State& state = Global<State>();
  const Key key{&font, glyph, style};
  if (const auto found = state.pictures.find(key); found != state.pictures.end()) return &found->second;
  state.workers.Ask(key);
  return nullptr;
}

const Picture& Get(const Font& font, std::uint32_t glyph, const Font::RasterStyle& style) {
  State& state = Global<State>();
  const Key key{&font, glyph, style};
  const auto [entry, isNew] = state.pictures.try_emplace(key);
  Picture& picture = entry->second;
  if (!isNew) return picture;

  std::optional<Font::Raster> made = state.workers.Take(key);
  Font::Raster raster = made ? std::move(*made) : font.Rasterise(glyph, style);
  picture.corner = raster.corner;
  picture.sprite.size = {static_cast<float>(raster.bitmap.width), static_cast<float>(raster.bitmap.height)};
  // The pixels that measured it go to the atlas; they are made again only if the atlas has dropped them.
  picture.sprite.decode = [&font, glyph, style, first = std::move(raster.bitmap)](bool /*halved*/) mutable {
    return first.pixels.empty() ? font.Rasterise(glyph, style).bitmap : std::exchange(first, {});
  };
  return picture;
}

}  // namespace tavinore::GlyphCache
