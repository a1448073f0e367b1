#include "platform/text/GlyphCache.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "platform/core/Global.h"

namespace tavinore::GlyphCache {
namespace {

constexpr float kSmallestSize = 4;
constexpr float kLargestSize = 384;

struct State {
  std::map<std::tuple<std::uint32_t, float, float, float, const Font*>, Picture> pictures;
};

}  // namespace

float NearestSize(float pixels) {
  const float step = pixels < 48 ? 1.f : pixels < 96 ? 2.f : 4.f;
  return std::clamp(std::round(pixels / step) * step, kSmallestSize, kLargestSize);
}

const Picture& Get(const Font& font, std::uint32_t glyph, const Font::RasterStyle& style) {
  const auto [entry, isNew] =
      Global<State>().pictures.try_emplace({glyph, style.size, style.outline, style.shift, &font});
  Picture& picture = entry->second;
  if (!isNew) return picture;

  Font::Raster raster = font.Rasterise(glyph, style);
  picture.corner = raster.corner;
  picture.sprite.size = {static_cast<float>(raster.bitmap.width), static_cast<float>(raster.bitmap.height)};
  // The pixels that measured it go to the atlas; they are made again only if the atlas has dropped them.
  picture.sprite.decode = [&font, glyph, style, first = std::move(raster.bitmap)]() mutable {
    return first.pixels.empty() ? font.Rasterise(glyph, style).bitmap : std::exchange(first, {});
  };
  return picture;
}

}  // namespace tavinore::GlyphCache
