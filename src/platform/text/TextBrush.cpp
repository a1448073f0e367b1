#include "platform/text/TextBrush.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/text/GlyphCache.h"

namespace tavinore {
namespace {

// Small letters would be spaced unevenly on whole pixels, so they come in versions shifted by a part of one.
constexpr float kSmallSize = 36;
constexpr float kShiftsOfSmallGlyphs = 3;
// Beyond this scale a moving text takes glyphs of twice the size.
constexpr float kMaxStretch = 1.4f;
constexpr float kTolerance = 1e-3f;

bool IsUpright(const Transform& toScreen) {
  return toScreen.xAxis.x > 0 && std::abs(toScreen.xAxis.y) + std::abs(toScreen.yAxis.x) < kTolerance &&
         std::abs(toScreen.xAxis.x + toScreen.yAxis.y) < kTolerance;
}

}  // namespace

TextBrush::TextBrush(Painter& painter, const DrawState& state, const TextLayout& layout, Material material,
                     bool moving)
    : _painter(painter), _state(state), _layout(layout), _material(material) {
  float scale = std::max(state.toScreen.xAxis.Length(), state.toScreen.yAxis.Length());
  if (moving) {
    const float canvasScale = Scene::ScreenSize().y / Scene::CanvasSize().y;
    scale = scale > canvasScale * kMaxStretch ? canvasScale * 2 : canvasScale;
  }
  const float wanted = layout.fontSize * scale;
  _pixelSize = GlyphCache::NearestSize(wanted);
  _snapped = !moving && IsUpright(state.toScreen) && std::abs(_pixelSize - wanted) < wanted * 0.05f;
}

void TextBrush::Paint(const Coat& coat) const {
  const float outlinePixels = std::round(coat.outline * _pixelSize / _layout.fontSize * 4) / 4;
  for (const TextLayout::Glyph& glyph : _layout.glyphs) PaintGlyph(glyph, coat, outlinePixels);
}

void TextBrush::PaintGlyph(const TextLayout::Glyph& glyph, const Coat& coat, float outlinePixels) const {
  const float unitsPerPixel = _layout.fontSize / _pixelSize;
  Font::RasterStyle style{_pixelSize, outlinePixels};
  Transform toScreen =
      _state.toScreen *
      Transform{{unitsPerPixel, 0}, {0, unitsPerPixel}, _state.rect.min + glyph.pen + coat.offset};
  if (_snapped) {
    const float shifts = _pixelSize < kSmallSize ? kShiftsOfSmallGlyphs : 1;
    const float steps = std::round(toScreen.origin.x * shifts);
    const float x = std::floor(steps / shifts);
    style.shift = (steps - x * shifts) / shifts;
    toScreen = {{1, 0}, {0, -1}, {x, std::round(toScreen.origin.y)}};
  }

  const GlyphCache::Picture& picture = GlyphCache::Get(*glyph.font, glyph.id, style);
  if (picture.sprite.size.x == 0) return;
  const auto corner = [&](Vec2 uv) {
    const Vec2 point = picture.corner + picture.sprite.size * Vec2{uv.x, -uv.y};
    const float height = glyph.pen.y - glyph.baseline + point.y * unitsPerPixel;
    const float share = std::clamp(height / (_layout.fontSize * TextLayout::kCapHeight), 0.f, 1.f);
    const Color color = Lerp(coat.bottom, coat.top, share);
    return Vertex{toScreen.Apply(point), uv, color.WithAlpha(color.a * _state.alpha)};
  };
  _painter.DrawQuad(&picture.sprite, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})},
                    _material, Blend::Normal);
}

}  // namespace tavinore
