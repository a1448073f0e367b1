#include "platform/text/GlyphCache.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/core/Global.h"
#include "platform/task/WorkQueue.h"

namespace tavinore::GlyphCache {
namespace {

constexpr float kSmallestSize = 4;
constexpr float kLargestSize = 384;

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

struct State {
  std::unordered_map<Key, Picture, HashOfKey> pictures;
  // Makes the glyphs that a frame asks for while the frame goes on; the frame makes whatever no worker has
  // begun by the time it is needed.
  WorkQueue<Key, Font::Raster, HashOfKey> rasters;  // Last, so that it stops before the rest goes.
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
  state.rasters.Ask(key, [key] { return key.font->Rasterise(key.glyph, key.style); });
  return nullptr;
}

void Forget(const Font& font, std::uint32_t glyph, const Font::RasterStyle& style) {
  Global<State>().rasters.Forget({&font, glyph, style});
}

std::size_t Unclaimed() {
  return Global<State>().rasters.Size();
}

const Picture& Get(const Font& font, std::uint32_t glyph, const Font::RasterStyle& style) {
  State& state = Global<State>();
  const Key key{&font, glyph, style};
  if (const auto found = state.pictures.find(key); found != state.pictures.end()) return found->second;

  std::optional<Font::Raster> made;
  try {
    made = state.rasters.Take(key);
  } catch (...) {
    // Made again here, which reports what fails.
  }
  Font::Raster raster = made ? std::move(*made) : font.Rasterise(glyph, style);
  Picture& picture = state.pictures[key];
  picture.corner = raster.corner;
  picture.sprite.size = {static_cast<float>(raster.bitmap.width), static_cast<float>(raster.bitmap.height)};
  // The pixels that measured it go to the atlas; they are made again only if the atlas has dropped them.
  picture.sprite.decode = [&font, glyph, style, first = std::move(raster.bitmap)](bool /*halved*/) mutable {
    return first.pixels.empty() ? font.Rasterise(glyph, style).bitmap : std::exchange(first, {});
  };
  return picture;
}

}  // namespace tavinore::GlyphCache
