#include "platform/text/GlyphCache.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "platform/core/Global.h"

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
};

}  // namespace

float NearestSize(float pixels) {
  const float step = pixels < 48 ? 1.f : pixels < 96 ? 2.f : 4.f;
  return std::clamp(std::round(pixels / step) * step, kSmallestSize, kLargestSize);
}

const Picture& Get(const Font& font, std::uint32_t glyph, const Font::RasterStyle& style) {
  const auto [entry, isNew] = Global<State>().pictures.try_emplace({&font, glyph, style});
  Picture& picture = entry->second;
  if (!isNew) return picture;

  Font::Raster raster = font.Rasterise(glyph, style);
  picture.corner = raster.corner;
  picture.sprite.size = {static_cast<float>(raster.bitmap.width), static_cast<float>(raster.bitmap.height)};
  // The pixels that measured it go to the atlas; they are made again only if the atlas has dropped them.
  picture.sprite.decode = [&font, glyph, style, first = std::move(raster.bitmap)](bool /*halved*/) mutable {
    return first.pixels.empty() ? font.Rasterise(glyph, style).bitmap : std::exchange(first, {});
  };
  return picture;
}

}  // namespace tavinore::GlyphCache
